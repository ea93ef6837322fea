/*
 * Finds the level selected for the target mode and sets one mission director running.
 * InitializeSelectedMission switches the listed directors off, then tries the level's template and
 * falls back to the scene list by index. Both ways end in Launch, which records the mission that
 * ActiveMission reports.
 */
#include "game/mission/MissionLevelController.h"

#include "engine/core/Log.h"
#include "game/profile/Selection.h"

using namespace Engine;

namespace Vrell::LevelArchitecture::MissionSystem {

void MissionLevelController::OnCreate() {
    instance = this;
    if (startOnAwake) InitializeSelectedMission();
}

MissionDirector* MissionLevelController::ActiveMission() {
    for (MissionDirector* mission : missions) {
        // The first match sticks: once _activeMission is set, later entries and later calls leave
        // it alone.
        if (!_activeMission && mission && mission->Owner().IsActiveInHierarchy()) _activeMission = mission;
    }
    return _activeMission;
}

void MissionLevelController::InitializeSelectedMission() {
    for (MissionDirector* mission : missions) {
        if (mission) mission->Owner().SetActive(false);
    }
    if (Selection::ActiveMode() != targetModeType) {
        Log::Warning(
            "MissionLevelController: The active mode in SaveManager ({}) does not match this scene's target mode ({}). "
            "Using targetModeType to fetch level index anyway.",
            ToString(Selection::ActiveMode()), ToString(targetModeType));
    }
    const int index = Selection::LevelIndex(targetModeType);
    Log::Info("MissionLevelController: Attempting to start Mode {}, Level Index {}", ToString(targetModeType), index);

    if (SpawnMission(index)) return;
    if (!missions.empty()) return PlayMission(index);
    Log::Warning("MissionLevelController: The scene lists no missions, and no mission template was found or spawned.");
}

void MissionLevelController::PlayMission(int index) {
    if (!HasIndex(missions, index)) {
        Log::Error("MissionLevelController: Selected level index {} is out of bounds! Defaulting to index 0.", index);
        index = 0;
    }
    // The reset index 0 is still outside an empty list, hence the test. A null entry starts
    // nothing.
    _activeMission = missions.empty() ? nullptr : missions[index].Get();
    if (_activeMission) Launch(*_activeMission);
}

bool MissionLevelController::SpawnMission(int index) {
    // The level comes from the mode alone; index serves only the log line.
    const auto level = Selection::Level(targetModeType);
    if (!level || !level->missionTemplate) return false;
    auto* mission = level->missionTemplate.Instantiate().GetComponent<MissionDirector>();
    if (!mission) {
        Log::Error("MissionLevelController: The template '{}' holds no MissionDirector. Using the scene list instead.",
                   level->missionTemplate.Name());
        return false;
    }
    // Set before Launch, which may start the mission at once, so that its steps and add-ons can
    // already read the level.
    mission->levelData = level;
    Launch(*mission);
    Log::Info("MissionLevelController: Spawned the mission template for level index {}.", index);
    return true;
}

void MissionLevelController::Launch(MissionDirector& mission) {
    _activeMission = mission;
    mission.Owner().SetActive(true);
    // With playOnAwake the director starts itself on its first frame; starting it here too would
    // announce the mission and call OnMissionStart on the add-ons twice.
    if (!mission.playOnAwake) mission.StartMission();
}

}  // namespace Vrell::LevelArchitecture::MissionSystem
