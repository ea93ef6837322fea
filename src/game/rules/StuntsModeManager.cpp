/*
 * Times a stunt level and fails it when the time runs out. InitializeMode zeroes the clock and
 * loads the limits, a driving step of the mission starts it, and OnFrame adds up game time until
 * the destination, a failure or the allowance stops it. ElapsedTime is kept after the stop, so
 * that TimeStarCriteria can rate it.
 */
#include "game/rules/StuntsModeManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "game/events/GameEventSystem.h"
#include "game/profile/Selection.h"
#include "game/utility/FirstInstance.h"

using namespace Engine;

namespace Vrell::LevelArchitecture {

using UI::GameEventSystem;

void StuntsModeManager::OnCreate() {
    Utils::ClaimInstance(instance, *this);
}

void StuntsModeManager::OnEnable() {
    ModeRules::OnEnable();
    GameEventSystem::OnMissionStepStarted.Subscribe(this, &StuntsModeManager::HandleMissionStepStarted);
    GameEventSystem::OnDestinationReached.Subscribe(this, &StuntsModeManager::StopTimer);
    GameEventSystem::OnMissionFailed.Subscribe(this, &StuntsModeManager::StopTimer);
}

void StuntsModeManager::OnDisable() {
    ModeRules::OnDisable();
    GameEventSystem::OnMissionStepStarted.UnsubscribeAll(this);
    GameEventSystem::OnDestinationReached.UnsubscribeAll(this);
    GameEventSystem::OnMissionFailed.UnsubscribeAll(this);
}

void StuntsModeManager::InitializeMode() {
    ElapsedTime = 0;
    IsTimerRunning = false;
    if (const auto level = Selection::Level()) {
        // The level's penalty and hit fields serve as seconds in this mode. Without a selected
        // level the limits keep the values they had.
        threeStarTimeLimit = static_cast<float>(level->threeStarPenaltyLimit);
        twoStarTimeLimit = static_cast<float>(level->twoStarPenaltyLimit);
        maxTimeAllowed = static_cast<float>(level->totalHitsAllowed);
    }
}

void StuntsModeManager::HandleMissionStepStarted(const std::string& /*stepName*/, const std::string& stepType) {
    for (const char* drivingStep : {"PlayerVehicleControlStep", "StandardVehicleControlStep",
                                    "StuntsVehicleControlStep", "ParkingVehicleControlStep"}) {
        // A step of another type leaves a running clock running, and a second driving step resumes
        // from the time already spent.
        if (stepType == drivingStep) IsTimerRunning = true;
    }
}

void StuntsModeManager::OnFrame() {
    if (!IsTimerRunning) return;
    ElapsedTime += Time::Delta();
    if (maxTimeAllowed <= 0 || ElapsedTime < maxTimeAllowed) return;
    // The clock stops before the failure goes out, so the next frame returns early and does not
    // fail the level again. With an allowance of 120, exactly 120 seconds already fails.
    StopTimer();
    TriggerFailure();
}

void StuntsModeManager::HandlePlayerSpawned(CarController* vehicle) {
    if (!vehicle) return;
    Tune(*vehicle, stuntsMaxSpeed, stuntsEngineTorque);
    Log::Info(
        "[StuntsModeManager] Configured stunts vehicle properties: MaxSpeed = {}, CameraConfig: Distance={}, Height={}",
        stuntsMaxSpeed, tpsDistance, tpsHeight);
}

}  // namespace Vrell::LevelArchitecture
