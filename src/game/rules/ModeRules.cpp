/*
 * Listens for the player's vehicle while enabled and hands it to the derived rules, which can set
 * its limits and camera through `Tune`.
 */
#include "game/rules/ModeRules.h"

#include "engine/vehicle/PlayerCamera.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/mission/MissionLevelController.h"

using namespace Engine;

namespace Vrell::LevelArchitecture {

void ModeRules::OnEnable() {
    PlayerVehicles::playerSpawned.Subscribe(this, &ModeRules::HandlePlayerSpawned);
}

void ModeRules::OnDisable() {
    PlayerVehicles::playerSpawned.UnsubscribeAll(this);
}

// The event goes out first, and does so even when no mission is active to be failed.
void ModeRules::TriggerFailure() {
    using MissionSystem::MissionLevelController;
    UI::GameEventSystem::TriggerObjectiveFailed();
    auto* controller = MissionLevelController::Instance();
    // Searches the scene when no instance is registered.
    if (!controller) controller = FindFirst<MissionLevelController>();
    if (auto* mission = controller ? controller->ActiveMission() : nullptr) mission->FailMission();
}

// The limits are always set, the camera framing just on request. The framing is applied half a
// second later.
void ModeRules::Tune(CarController& vehicle, float maxSpeed, float engineTorque) const {
    constexpr float kCameraDelay = 0.5f;
    vehicle.maxSpeed = maxSpeed;
    vehicle.engineTorque = engineTorque;
    if (!overrideCameraConfig) return;
    auto& config = vehicle.Owner().GetOrAddComponent<VehicleCameraConfig>();
    config.tpsDistance = tpsDistance;
    config.tpsHeight = tpsHeight;
    config.tpsPitchAngle = tpsPitchAngle;
    config.tpsYawAngle = tpsYawAngle;
    config.ApplyAfter(kCameraDelay);
}

}  // namespace Vrell::LevelArchitecture
