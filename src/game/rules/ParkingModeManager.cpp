/*
 * Fails a parking level once the vehicle has been hit too often. InitializeMode sets the allowance
 * and starts the count, and the hub's vehicle hits then drive it until the limit ends it.
 */
#include "game/rules/ParkingModeManager.h"

#include "engine/core/Log.h"
#include "game/events/GameEventSystem.h"
#include "game/profile/Selection.h"
#include "game/utility/FirstInstance.h"

using namespace Engine;

namespace Vrell::LevelArchitecture {

void ParkingModeManager::OnCreate() {
    Utils::ClaimInstance(instance, *this);
}

void ParkingModeManager::OnEnable() {
    ModeRules::OnEnable();
    UI::GameEventSystem::OnVehicleHit.Subscribe(this, &ParkingModeManager::HandleVehicleHit);
}

void ParkingModeManager::OnDisable() {
    ModeRules::OnDisable();
    UI::GameEventSystem::OnVehicleHit.UnsubscribeAll(this);
}

void ParkingModeManager::InitializeMode() {
    hitsCount = 0;
    isCounting = true;
    if (const auto level = Selection::Level()) totalHitsAllowed = level->totalHitsAllowed;
}

void ParkingModeManager::HandleVehicleHit() {
    // With an allowance of 5, hits 1 to 4 only count and the fifth fails the level. Clearing
    // isCounting first keeps later hits from counting or failing it again.
    if (!isCounting || ++hitsCount < totalHitsAllowed) return;
    isCounting = false;
    TriggerFailure();
}

void ParkingModeManager::HandlePlayerSpawned(CarController* vehicle) {
    if (!vehicle || !enableOverrides) return;
    Tune(*vehicle, parkingMaxSpeed, parkingEngineTorque);
    Log::Info("[ParkingModeManager] Configured parking vehicle properties: MaxSpeed = {}, Torque = {}", parkingMaxSpeed,
              parkingEngineTorque);
}

}  // namespace Vrell::LevelArchitecture
