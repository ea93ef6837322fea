#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventList.h"

namespace Vrell::UI::Bridging {

/// The hub events whose reach in GameEventList.h is HEAR or BOTH, under their own names.
enum class StaticGameEventType {
#define VRELL_CHOICE(reach, signal, ...) VRELL_IF_HEAR_##reach(signal, )
    VRELL_GAME_EVENTS(VRELL_CHOICE, VRELL_CHOICE)
#undef VRELL_CHOICE
};

/// While enabled, raises an event asset whenever one hub event fires. The event's arguments are dropped.
class StaticEventToSOBridge : public Engine::Component {
public:
    StaticGameEventType listenToStaticEvent = StaticGameEventType::OnPlayClicked;  ///< Read on enabling.
    std::shared_ptr<GameEvent> fireAssetEvent;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleEvent();

    Engine::SignalBase* subscribedTo = nullptr;
};

}  // namespace Vrell::UI::Bridging
