/*
 * Raises events after a delay or at chosen moments of a component's life, and passes objective
 * texts to GameEventSystem.
 */
#include "game/utility/EventDrivers.h"

#include "game/events/GameEventSystem.h"

using namespace Engine;
using Vrell::UI::GameEventSystem;

namespace Vrell {

void DelayedEventPlay::PlayEventDelay(float delayTime) {
    CallLater("PlayNow", &DelayedEventPlay::PlayNow, delayTime);
}

void DelayedEventPlay::showMsg(const std::string& msg) {
    GameEventSystem::TriggerObjectiveUpdated(msg);
}

void LifecycleEventDriver::OnFirstFrame() {
    // Set first, so that a StartEvent listener that disables this object still gets DisableEvent.
    started = true;
    Raise(LifecyclePhase::Started, StartEvent);
}

void LifecycleEventDriver::OnDisable() {
    if (started) Raise(LifecyclePhase::Disabled, DisableEvent);
}

void LifecycleEventDriver::Raise(LifecyclePhase phase, const Signal<>& event) const {
    if (Has(phase)) event.Raise();
}

}  // namespace Vrell
