#pragma once

#include <vector>

#include "game/mission/MissionLevelController.h"

namespace Vrell::LevelArchitecture {

/// Sets the game scene up for the profile's mode, before anything else in it is created.
class GameModeBootstrapper : public Engine::Component {
public:
    static constexpr int kExecutionOrder = -50;

    /// Objects that are on in one mode and off in every other.
    struct ModeObjectGroup {
        ModeType modeType{};
        std::vector<Engine::Ref<Engine::SceneObject>> objectsToActivate;
    };

    /// An object in several groups ends as the last of them leaves it: give each mode objects of its own.
    std::vector<ModeObjectGroup> modeGroups;
    Engine::Ref<MissionSystem::MissionLevelController> missionLevelController;
    bool initializeLevelSequence = true;  ///< Hand the mode to the controller and start the level.

    void BootstrapMode();

protected:
    void OnCreate() override { BootstrapMode(); }
};

}  // namespace Vrell::LevelArchitecture
