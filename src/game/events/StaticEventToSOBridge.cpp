/*
 * Subscribes to the one hub signal chosen by the enum and passes each raise on to an asset.
 */
#include "game/events/StaticEventToSOBridge.h"

#include "game/events/GameEventSystem.h"

namespace Vrell::UI::Bridging {

void StaticEventToSOBridge::OnEnable() {
    const auto listenTo = [this](auto& signal) {
        signal.Subscribe(this, &StaticEventToSOBridge::HandleEvent);
        // Remembered so that OnDisable leaves the right signal even if listenToStaticEvent has
        // changed since.
        subscribedTo = &signal;
    };
#define VRELL_CASE(reach, signal, ...) \
    VRELL_IF_HEAR_##reach(case StaticGameEventType::signal : return listenTo(GameEventSystem::signal);)
    // Has one case per event that can be heard.
    switch (listenToStaticEvent) { VRELL_GAME_EVENTS(VRELL_CASE, VRELL_CASE) }
}

void StaticEventToSOBridge::OnDisable() {
    if (subscribedTo) std::exchange(subscribedTo, nullptr)->UnsubscribeAll(this);
}

void StaticEventToSOBridge::HandleEvent() {
    if (fireAssetEvent) fireAssetEvent->Raise();
}

}  // namespace Vrell::UI::Bridging
