#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Signal.h"
#include "game/events/GameEnums.h"
#include "game/events/GameEventList.h"

namespace Engine {
class Sprite;
class Transform;
struct Collision;
}  // namespace Engine

namespace Vrell::LevelArchitecture::MissionSystem {
class MissionStep;
}

namespace Vrell {

using SpritePtr = std::shared_ptr<Engine::Sprite>;
/// A mission's steps in order. The director and the hub share the one list.
using MissionStepList = std::shared_ptr<std::vector<Engine::Ref<LevelArchitecture::MissionSystem::MissionStep>>>;

}  // namespace Vrell

namespace Vrell::UI {

/// The game's notice board: anything may announce an event here, and anything may hear it, without knowing the other
/// side. Each row of GameEventList.h becomes a signal and the trigger that raises it:
///
///     GameEventSystem::OnCoinsUpdated.Subscribe(this, &TopBar::ShowCoins);
///     GameEventSystem::TriggerCoinsUpdated(1200);
///
/// A component subscribes when it is enabled and unsubscribes when it is disabled.
class GameEventSystem {
    /// Only declared: names the signal for a parameter list.
    template <class... Parameters>
    static Engine::StaticSignal<std::remove_cvref_t<Parameters>...> SignalFor(void (*)(Parameters...));

public:
    GameEventSystem() = delete;

// `parameters` and `names` come with parentheses of their own, as the lists of a declaration and of a call.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define VRELL_DECLARE_EVENT(reach, signal, trigger, parameters, names)                  \
    static inline decltype(SignalFor(static_cast<void(*) parameters>(nullptr))) signal; \
    static void trigger parameters;
    VRELL_GAME_EVENTS(VRELL_DECLARE_EVENT, VRELL_DECLARE_EVENT)
#undef VRELL_DECLARE_EVENT
    // NOLINTEND(bugprone-macro-parentheses)

    /// These two announce the opposite of the state that was announced last.
    static void TriggerSeatbeltStateChanged();
    static void TriggerHeadlightsToggled();

    /// The list of the last mission announced, kept after its scene has gone; null before the first.
    static const MissionStepList& CurrentMissionSteps();
    static void SetCurrentMissionSteps(MissionStepList steps);

    /// Carries over from one level to the next.
    static bool IsSeatbeltOn();
    static void SetSeatbeltOn(bool isOn);
};

}  // namespace Vrell::UI
