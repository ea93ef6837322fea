/*
 * Builds the vehicle of the selected profile from its career template at a spawn point, and
 * remembers it so that despawning destroys the same object. A failed spawn logs an error, answers
 * null and leaves the remembered vehicle as it was.
 */
#include "game/vehicles/PlayerVehicleManager.h"

#include "engine/core/Log.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/profile/Selection.h"
#include "game/utility/FirstInstance.h"

using namespace Engine;

namespace Vrell::LevelArchitecture::MissionSystem {

void PlayerVehicleManager::OnCreate() {
    Utils::ClaimInstance(instance, *this);
}

CarController* PlayerVehicleManager::SpawnPlayerTruck(const Transform& spawnPoint) {
    const auto profile = Selection::Vehicle();
    if (!profile || !profile->careerTemplate) {
        Log::Error("[PlayerVehicleManager] The vehicle profile or its career template is missing for index {}.",
                   Selection::VehicleIndex());
        return nullptr;
    }
    try {
        // The reference is replaced only when the spawn succeeds. `DespawnPlayerTruck` then
        // reaches the newest vehicle alone.
        spawnedTruck = PlayerVehicles::Spawn(profile->careerTemplate, spawnPoint.Position(), spawnPoint.Rotation(),
                                             {registerAsPlayer, isControllable, startEngine});
    } catch (const AbsentError& failure) {
        Log::Error("[PlayerVehicleManager] The career template of '{}' gave no vehicle controller: {}",
                   profile->vehicleName, failure.what());
        return nullptr;
    }
    return spawnedTruck;
}

void PlayerVehicleManager::DespawnPlayerTruck() {
    if (spawnedTruck) spawnedTruck->Owner().Destroy();
    // Cleared so that `GetSpawnedTruck` answers null afterwards and a second despawn does nothing.
    spawnedTruck = nullptr;
}

}  // namespace Vrell::LevelArchitecture::MissionSystem
