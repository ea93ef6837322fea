#pragma once

#include <string>
#include <vector>

#include "game/mission/MissionDirectorAddon.h"

// The add-ons that hold the first step back until their scenes are there. A scene that fails never holds it for ever.

namespace Vrell::LevelArchitecture::MissionSystem::Addons {

/// Adds the scenes that the level names, one after another. The first of its additive scenes, or else its main scene,
/// becomes the active one and so supplies the lighting.
class LoadLevelEnvironmentsAddon : public MissionDirectorAddon {
public:
    void Initialize(MissionDirector& director) override;
    bool BlocksMissionStart() override { return !scenesToLoad.empty(); }
    void OnMissionStart() override;

private:
    void ResolveScenesToLoad();
    Engine::Routine LoadScenesRoutine();
    void ChooseActiveScene() const;

    std::vector<std::string> scenesToLoad;
    std::shared_ptr<LevelData> levelData;
};

/// Adds one scene, and leaves the active scene as it is.
class LoadSceneAdditiveAddon : public MissionDirectorAddon {
public:
    std::string sceneName;

    bool BlocksMissionStart() override { return !sceneName.empty(); }
    void OnMissionStart() override { StartRoutine(LoadSceneRoutine()); }

private:
    Engine::Routine LoadSceneRoutine();
};

}  // namespace Vrell::LevelArchitecture::MissionSystem::Addons
