#pragma once

#include "engine/scene/Component.h"
#include "game/events/GameEventSystem.h"

namespace Vrell::UI::Bridging {

/// A target for wiring that raises hub events: `button.onClick.Wire(&invoker, &Invoker::TriggerHornPressed)`. It has
/// the trigger of each event whose reach in GameEventList.h is RAISE or BOTH, and the four below.
class GameEventSystemInvoker : public Engine::Component {
public:
#define VRELL_FORWARD(reach, signal, trigger, parameters, names) \
    VRELL_IF_RAISE_##reach(void trigger parameters { GameEventSystem::trigger names; })
    VRELL_GAME_EVENTS(VRELL_FORWARD, VRELL_FORWARD)
#undef VRELL_FORWARD

    void TriggerHeadlightsToggled() {
        GameEventSystem::TriggerHeadlightsToggled();
    }
    void TriggerSeatbeltStateChanged() {
        GameEventSystem::TriggerSeatbeltStateChanged();
    }

    // Wiring carries a mode as a plain number.
    void TriggerLevelBasedModeSelected(int modeTypeInt) {
        GameEventSystem::TriggerLevelBasedModeSelected(static_cast<ModeType>(modeTypeInt));
    }
    void TriggerLevelLaunched(int modeInt, int levelIndex) {
        GameEventSystem::TriggerLevelLaunched(static_cast<ModeType>(modeInt), levelIndex);
    }
};

}  // namespace Vrell::UI::Bridging
