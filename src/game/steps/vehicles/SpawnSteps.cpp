/*
 * Mission steps that bring the player's truck into the scene, show its menu model, or take the
 * truck away. The work is done inside StartStep, after the base call, and CompleteStep comes last.
 * SpawnPlayerTruckStep returns before CompleteStep when it has no manager or spawn point. The
 * other two log the problem and complete regardless, so the mission goes on without the model
 * shown or the truck removed.
 */
#include "game/steps/vehicles/SpawnSteps.h"

#include "engine/core/Log.h"
#include "game/mission/MissionDirector.h"
#include "game/profile/Selection.h"
#include "game/vehicles/PlayerVehicleManager.h"

using namespace Engine;

namespace Vrell::LevelArchitecture::MissionSystem::Steps {

void SpawnPlayerTruckStep::StartStep() {
    MissionStep::StartStep();
    auto* manager = PlayerVehicleManager::Instance();
    if (!manager) return Log::Error("[SpawnPlayerTruckStep] PlayerVehicleManager instance is missing in the scene!");
    if (!spawnPoint) ResolveSpawnPoint();
    if (!spawnPoint)
        return Log::Error("[SpawnPlayerTruckStep] Spawn point is missing and could not be resolved at runtime!");
    manager->SpawnPlayerTruck(*spawnPoint);
    CompleteStep();
}

// Searches under the mission that owns this step first, inactive markers included, and looks
// elsewhere only when that finds none. The result is stored in spawnPoint, so a later start skips
// the search.
void SpawnPlayerTruckStep::ResolveSpawnPoint() {
    using GameSession::VehicleSpawnPoint;
    const auto* mission = Owner().GetComponentInParent<MissionDirector>();
    auto* marker = mission ? mission->Owner().GetComponentInChildren<VehicleSpawnPoint>(Inactive::Include) : nullptr;
    if (!marker) marker = FindFirst<VehicleSpawnPoint>();
    if (!marker) return;
    spawnPoint = marker->GetTransform();
    Log::Info("[SpawnPlayerTruckStep] Dynamically resolved missing spawn point at runtime to: '{}'", marker->Name());
}

void SpawnMainMenuTruckStep::StartStep() {
    MissionStep::StartStep();
    const auto profile = Selection::Vehicle();
    // The index serves only the messages below; the model itself comes from the profile.
    const int index = Selection::VehicleIndex();
    if (!spawnPoint) {
        Log::Error("[SpawnMainMenuTruckStep] Spawn point is missing!");
    } else if (!profile) {
        Log::Error("[SpawnMainMenuTruckStep] VehicleDatabase or selected index {} is invalid!", index);
    } else if (!profile->menuTemplate) {
        Log::Error("[SpawnMainMenuTruckStep] The menu template is missing for index {}.", index);
    } else {
        SceneObject& truck = profile->menuTemplate.Instantiate(spawnPoint->Position(), spawnPoint->Rotation());
        if (parentToSpawnPoint) truck.GetTransform().SetParent(spawnPoint);
    }
    CompleteStep();
}

void DespawnPlayerTruckStep::StartStep() {
    MissionStep::StartStep();
    if (auto* manager = PlayerVehicleManager::Instance()) {
        manager->DespawnPlayerTruck();
    } else {
        Log::Warning("[DespawnPlayerTruckStep] PlayerVehicleManager instance is missing, cannot despawn truck.");
    }
    CompleteStep();
}

}  // namespace Vrell::LevelArchitecture::MissionSystem::Steps
