/*
 * Ties a component's registration with its event to the time it is enabled. A raise passes from
 * the event to the listener member, then through that member's signal to OnEventRaised, which
 * subclasses override.
 */
#include "game/events/GameEventListenerMB.h"

#include "engine/core/Log.h"

using namespace Engine;

namespace Vrell {

void GameEventListenerMB::OnEventRaised() {
    if (debug && listener.Event) Log::Info("Event_{}_Raised_on_{}", listener.Event->name, Name());
}

void GameEventListenerMB::OnEnable() {
    // Comes first because it throws without an event, before anything is subscribed.
    listener.RegisterSelf();
    listener.eventRaise.Subscribe(this, &GameEventListenerMB::OnEventRaised);
}

void GameEventListenerMB::OnDisable() {
    listener.eventRaise.Unsubscribe(this, &GameEventListenerMB::OnEventRaised);
    listener.UnRegisterSelf();
}

void GameEventResponseListener::OnEventRaised() {
    GameEventListenerMB::OnEventRaised();
    if (delay) {
        CallLater("DelayedAction", &GameEventResponseListener::DelayedAction, delayTime);
    } else {
        toInvokeOnRaise.Raise();
    }
}

}  // namespace Vrell
