#pragma once

#include "engine/core/Signal.h"
#include "game/world/roadside/SplineRacePositioner.h"

namespace Engine {
class ParticleText;
}

namespace Vrell::Content {

/// The standings at the side of the screen, and the large words of the countdown and the result.
class RaceBoard : public SplineRacePositioner {
public:
    Engine::Signal<> onGo;
    Engine::Ref<Engine::ParticleText> caller;

    /// Freezes the standings, and calls out the player's place.
    void ShowResult();
    void Call(const std::string& words) const;
};

/// On a canvas of its own, which shows from `StartLevel` to `EndLevel`.
RaceBoard& BuildRaceBoard(Engine::SceneObject& parent, int rows);

}  // namespace Vrell::Content
