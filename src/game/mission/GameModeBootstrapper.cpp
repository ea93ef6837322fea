/*
 * Switches the scene's mode-dependent objects on or off for the active mode, then passes that mode
 * to the level controller and has it start the selected level.
 */
#include "game/mission/GameModeBootstrapper.h"

#include "engine/core/Log.h"
#include "game/profile/Selection.h"

using namespace Engine;

namespace Vrell::LevelArchitecture {

void GameModeBootstrapper::BootstrapMode() {
    const ModeType mode = Selection::ActiveMode();
    Log::Info("[GameModeBootstrapper] Bootstrapping scene for mode: {}", ToString(mode));
    for (const ModeObjectGroup& group : modeGroups) {
        for (SceneObject* object : group.objectsToActivate) {
            if (object) object->SetActive(group.modeType == mode);
        }
    }

    if (!initializeLevelSequence) return;
    if (!missionLevelController) {
        return Log::Warning("GameModeBootstrapper: MissionLevelController was not found in the scene.");
    }
    // If the controller's OnCreate runs after this, a startOnAwake left true would start the level
    // a second time.
    missionLevelController->startOnAwake = false;
    missionLevelController->targetModeType = mode;
    missionLevelController->InitializeSelectedMission();
}

}  // namespace Vrell::LevelArchitecture
