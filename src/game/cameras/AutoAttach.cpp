/*
 * Hangs an object under the game's camera or the player's vehicle once that can be found. The
 * camera variant polls, and stops after the first success unless keepChecking is set. The vehicle
 * variant reacts to spawn and change signals after a delay, and polls only while it has no
 * vehicle. Both share the search timer and AttachTo, and each records its target before attaching,
 * so that the message's receivers can already read it.
 */
#include "game/cameras/AutoAttach.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/cameras/GlobalCameraStack.h"

using namespace Engine;

namespace Vrell::LevelArchitecture {

bool AutoAttach::IsSearchDue() {
    constexpr float kSearchInterval = 0.5f;
    // nextSearchTime starts at 0, so the first call is let through. A call that returns true uses
    // up the turn, whether or not the search then finds something.
    if (Time::Now() < nextSearchTime) return false;
    nextSearchTime = Time::Now() + kSearchInterval;
    return true;
}

void AutoAttach::AttachTo(Component& host, std::string_view message) {
    // Parenting comes first because the offsets are local: they are measured from the new host.
    GetTransform().SetParent(&host.GetTransform());
    GetTransform().SetLocalPosition(localPositionOffset);
    GetTransform().SetLocalEulerAngles(localRotationOffset);
    Owner().SendMessage(message, &host);
}

void AutoAttachToMainCamera::OnFrame() {
    if (!targetCamera || keepChecking) Search();
}

void AutoAttachToMainCamera::Search() {
    if (!IsSearchDue()) return;
    // The camera that the stack's brain draws with takes precedence; the main camera stands in
    // when there is no stack or no brain.
    Camera* camera = GlobalCameraStack::Instance() ? GlobalCameraStack::Instance()->GetCameraBrain() : nullptr;
    if (!camera) camera = Camera::Main();
    // Finding the same camera again ends here, so repeated checks neither reset the transform nor
    // send the message twice.
    if (!camera || camera == targetCamera) return;

    targetCamera = camera;
    AttachTo(*camera, kAttachedMessage);
    Log::Info("[AutoAttachToMainCamera] Attached '{}' to camera '{}' with offset ({:.2f}, {:.2f}, {:.2f}).", Name(),
              camera->Name(), localPositionOffset.x, localPositionOffset.y, localPositionOffset.z);
}

void AutoAttachToPlayerVehicle::OnEnable() {
    PlayerVehicles::playerSpawned.Subscribe(this, &AutoAttachToPlayerVehicle::HandlePlayerSpawned);
    PlayerVehicles::vehicleChanged.Subscribe(this, &AutoAttachToPlayerVehicle::HandleVehicleChanged);
}

void AutoAttachToPlayerVehicle::OnDisable() {
    PlayerVehicles::playerSpawned.UnsubscribeAll(this);
    PlayerVehicles::vehicleChanged.UnsubscribeAll(this);
}

void AutoAttachToPlayerVehicle::FindAndAttachToPlayerVehicle() {
    // The vehicle is tested first, so an attached object does not use up search turns.
    if (vehicleController || !IsSearchDue()) return;
    if (CarController* vehicle = PlayerVehicles::Active()) Attach(*vehicle);
}

void AutoAttachToPlayerVehicle::HandlePlayerSpawned(CarController* vehicle) {
    if (vehicle) StartRoutine(AttachWithDelay(vehicle));
}

void AutoAttachToPlayerVehicle::HandleVehicleChanged() {
    HandlePlayerSpawned(PlayerVehicles::Active());
}

Routine AutoAttachToPlayerVehicle::AttachWithDelay(Ref<CarController> vehicle) {
    co_await Seconds(attachDelay);
    // Things may have changed during the wait: the vehicle can be gone, or polling or another
    // signal may have attached it already. The parameter is a Ref held by the coroutine, which is
    // what makes the first test possible.
    if (vehicle && vehicle != vehicleController) Attach(*vehicle);
}

void AutoAttachToPlayerVehicle::Attach(CarController& vehicle) {
    vehicleController = vehicle;
    AttachTo(vehicle, kAttachedMessage);
}

}  // namespace Vrell::LevelArchitecture
