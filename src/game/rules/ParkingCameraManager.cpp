/*
 * Runs the parking view, a camera above the vehicle, through one hub event that says on or off.
 * The manager sends it when the player enters or leaves a parking zone, and the detector when
 * other colliders come near or the last of them has gone. The manager also listens to that event,
 * and its handler is where the camera is switched. Inside a zone it ignores requests to switch
 * off.
 */
#include "game/rules/ParkingCameraManager.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/cameras/AutoAttach.h"
#include "game/events/GameEventSystem.h"
#include "game/utility/Layers.h"

using namespace Engine;

namespace Vrell::LevelArchitecture {

using UI::GameEventSystem;

void ParkingCameraManager::OnEnable() {
    GameEventSystem::OnPlayerEnteredParkingZone.Subscribe(this, &ParkingCameraManager::HandlePlayerEnteredParking);
    GameEventSystem::OnPlayerExitedParkingZone.Subscribe(this, &ParkingCameraManager::HandlePlayerExitedParking);
    GameEventSystem::OnParkingCameraStateChanged.Subscribe(this, &ParkingCameraManager::HandleCameraStateChanged);
}

void ParkingCameraManager::OnDisable() {
    GameEventSystem::OnPlayerEnteredParkingZone.UnsubscribeAll(this);
    GameEventSystem::OnPlayerExitedParkingZone.UnsubscribeAll(this);
    GameEventSystem::OnParkingCameraStateChanged.UnsubscribeAll(this);
}

void ParkingCameraManager::InititateCameraSystem() {
    UseParkingMode = true;
    CallLater("DelayedDetect", &ParkingCameraManager::DelayedDetect, 1);
}

void ParkingCameraManager::DelayedDetect() {
    // The timed call and a zone entry can both get here, and the second does nothing. The try is
    // used up even if no vehicle is found below.
    if (std::exchange(initiated, true)) return;
    const CarController* vehicle = PlayerVehicles::Active();
    if (!vehicle) return Log::Warning("[ParkingCameraManager] The active player vehicle was not found.");
    if (!detectCamera) return;
    Transform& mount = detectCamera->GetTransform();
    // The parent is set before the position, which is measured in its space: the default puts the
    // camera 15 units above the vehicle.
    mount.SetParent(&vehicle->GetTransform());
    mount.SetLocalPosition(positionOfCamera);
    // A pitch of 90 looks straight down. Taking the vehicle's heading, say 30 for (90, 30, 0),
    // lines the picture up with it, while its tilt is left out.
    mount.SetRotation(Euler(90, vehicle->GetTransform().EulerAngles().y, 0));
}

void ParkingCameraManager::HandlePlayerEnteredParking() {
    // Mounts the camera, if that is still to be done, before the event below switches it on.
    DelayedDetect();
    isInZone = true;
    GameEventSystem::TriggerParkingCameraStateChanged(true);
}

void ParkingCameraManager::HandlePlayerExitedParking() {
    // Must be cleared before the event, or the handler would take the player to be still in the
    // zone and leave the camera on.
    isInZone = false;
    GameEventSystem::TriggerParkingCameraStateChanged(false);
}

void ParkingCameraManager::HandleCameraStateChanged(bool active) {
    if (detectCamera && (active || !isInZone)) detectCamera->SetEnabled(active);
}

void ParkingCameraDetector::OnCreate() {
    thisCollider = GetComponent<Collider>();
    if (!thisCollider) {
        Log::Warning("[ParkingCameraDetector] '{}' has no collider. Adding a box trigger.", Name());
        thisCollider = Owner().AddComponent<BoxCollider>();
    }
    // As a trigger it reports what enters without pushing it away.
    thisCollider->isTrigger = true;
}

// Covers a vehicle that was attached before the first frame; `OnMessage` covers one attached
// later. If both happen, the same pairs are ignored again, which changes nothing.
void ParkingCameraDetector::OnFirstFrame() {
    const auto* attach = GetComponent<AutoAttachToPlayerVehicle>();
    if (attach && attach->vehicleController) OnAttachedToPlayerVehicle(*attach->vehicleController);
}

void ParkingCameraDetector::OnMessage(std::string_view name, Object* argument) {
    // Null for any argument that is not a `CarController`, so other messages fall through.
    auto* vehicle = dynamic_cast<CarController*>(argument);
    if (vehicle && name == AutoAttachToPlayerVehicle::kAttachedMessage) OnAttachedToPlayerVehicle(*vehicle);
}

void ParkingCameraDetector::OnAttachedToPlayerVehicle(CarController& vehicle) {
    vehicleController = vehicle;
    // Inactive parts are included, as they may be switched on later. The detector can itself sit
    // under the vehicle, hence the test against its own collider.
    for (Collider* own : vehicle.Owner().GetComponentsInChildren<Collider>(Inactive::Include)) {
        if (own != thisCollider) Physics::IgnoreCollision(*thisCollider, *own);
    }
    IgnoreSpecifiedColliders();
}

void ParkingCameraDetector::IgnoreSpecifiedColliders() {
    for (Collider* ignored : ignoreColliders) {
        if (thisCollider && ignored) Physics::IgnoreCollision(*thisCollider, *ignored);
    }
}

// Compares from the root of the vehicle's hierarchy, so parts that sit beside the controller
// rather than below it count as the player's too.
bool ParkingCameraDetector::BelongsToPlayer(const Collider& collider) const {
    return IsPlayer(collider.Owner()) ||
           (vehicleController && collider.GetTransform().IsWithin(vehicleController->GetTransform().Root()));
}

// A collider is listed once however often it enters, so that one exit removes it.
void ParkingCameraDetector::OnColliderEntered(Collider& other) {
    if (BelongsToPlayer(other) || std::ranges::count(touchingColliders, &other, &Ref<Collider>::Get) > 0) return;
    touchingColliders.emplace_back(other);
    GameEventSystem::TriggerParkingCameraStateChanged(true);
}

void ParkingCameraDetector::OnColliderExited(Collider& other) {
    // Null entries are dropped as well, so a collider that vanished without an exit does not hold
    // the view on past the next one.
    const auto hasLeft = [&](const Collider* collider) { return !collider || collider == &other; };
    // Something must have been removed, or the exit of an unlisted collider would send the event
    // with the list already empty. With two colliders listed, the first exit sends nothing and the
    // second switches the view off.
    if (std::erase_if(touchingColliders, hasLeft) > 0 && touchingColliders.empty()) {
        GameEventSystem::TriggerParkingCameraStateChanged(false);
    }
}

}  // namespace Vrell::LevelArchitecture
