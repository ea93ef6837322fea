/*
 * Remembers where the player's vehicle can be put back, and puts it there on request. Events feed
 * it: a cleared checkpoint becomes the new target, the first vehicle seen leaves an anchor as last
 * resort, and a reset request runs ResetCar, which asks GetResetTarget for the best of them. It
 * listens only between OnEnable and OnDisable, so checkpoints cleared while it is disabled are
 * missed.
 */
#include "game/world/PlayerResetManager.h"

#include "engine/core/Log.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/events/GameEventSystem.h"
#include "game/utility/FirstInstance.h"
#include "game/vehicles/StopPlayer.h"

using namespace Engine;
using Vrell::UI::GameEventSystem;

namespace Vrell::LevelArchitecture {

void PlayerResetManager::ResetCar() {
    const Transform* target = GetResetTarget();
    if (!target) {
        Log::Warning("[PlayerResetManager] Unable to reset vehicle: No valid reset target found.");
        return;
    }
    Log::Info("[PlayerResetManager] Resetting vehicle to: {}", target->Name());
    // StopPlayer takes precedence when there is one. Otherwise the vehicle is moved here, and its
    // body stopped so that the old speed does not carry it away from the target.
    if (StopPlayer::instance) {
        StopPlayer::instance->StopPlayerKinematic(*target);
    } else if (const CarController* vehicle = PlayerVehicles::Active()) {
        vehicle->GetTransform().SetPositionAndRotation(target->Position(), target->Rotation());
        vehicle->Body().Stop();
    }
}

Transform* PlayerResetManager::GetResetTarget() const {
    if (currentCheckpoint) return currentCheckpoint;
    if (defaultSpawnPoint) return defaultSpawnPoint;
    // With no checkpoint and no default point, a vehicle first recorded at (10, 0, 5) goes back to
    // (10, 0, 5).
    return fallbackSpawnAnchor ? &fallbackSpawnAnchor->GetTransform() : nullptr;
}

void PlayerResetManager::RecordSpawnPoint(const CarController& vehicle) {
    // Sets the flag and reads its old value in one step: the first call sees false and goes on,
    // later ones return, so a respawn does not move the anchor.
    if (std::exchange(hasRecordedInitialSpawn, true)) return;
    const Vec3 position = vehicle.GetTransform().Position();
    // As a child of this object the anchor goes away with it, and would also move along if the
    // object moved.
    fallbackSpawnAnchor = Owner().AddChild("[PlayerResetManager_InitialSpawnAnchor]");
    fallbackSpawnAnchor->GetTransform().SetPositionAndRotation(position, vehicle.GetTransform().Rotation());
    Log::Info("[PlayerResetManager] Recorded initial spawn point: ({:.2f}, {:.2f}, {:.2f})", position.x, position.y,
              position.z);
}

void PlayerResetManager::OnCreate() {
    Utils::ClaimInstance(instance, *this);
}

void PlayerResetManager::OnEnable() {
    GameEventSystem::OnPlayerResetRequested.Subscribe(this, &PlayerResetManager::ResetCar);
    GameEventSystem::OnCheckpointCleared.Subscribe(this, &PlayerResetManager::HandleCheckpointUpdated);
    PlayerVehicles::playerSpawned.Subscribe(this, &PlayerResetManager::HandlePlayerSpawned);
}

void PlayerResetManager::OnFirstFrame() {
    // A vehicle that spawned before OnEnable subscribed raised its event unheard, so it is picked
    // up here. If there is none yet, the null is ignored and the event does the job later.
    HandlePlayerSpawned(PlayerVehicles::Active());
}

void PlayerResetManager::OnDisable() {
    GameEventSystem::OnPlayerResetRequested.UnsubscribeAll(this);
    GameEventSystem::OnCheckpointCleared.UnsubscribeAll(this);
    PlayerVehicles::playerSpawned.UnsubscribeAll(this);
}

void PlayerResetManager::HandleCheckpointUpdated(Transform* checkpointTransform) {
    // A null from the event keeps the last checkpoint, whereas SetCurrentCheckpoint(nullptr)
    // clears it.
    if (!checkpointTransform) return;
    currentCheckpoint = checkpointTransform;
    Log::Info("[PlayerResetManager] Active checkpoint updated: {}", checkpointTransform->Name());
}

void PlayerResetManager::HandlePlayerSpawned(const CarController* vehicle) {
    if (vehicle) RecordSpawnPoint(*vehicle);
}

}  // namespace Vrell::LevelArchitecture
