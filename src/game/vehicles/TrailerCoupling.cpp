/*
 * Couples and uncouples the player's truck and a trailer. A trigger or an event starts a routine
 * that places the trailer, waits one physics step, completes the coupling and raises the optional
 * event. Detaching releases the trailer, shuts the trigger and lets go of the camera until a
 * delayed call registers the vehicle again.
 */
#include "game/vehicles/TrailerCoupling.h"

#include "engine/core/Log.h"
#include "engine/vehicle/PlayerCamera.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "engine/vehicle/Trailer.h"
#include "game/utility/Layers.h"

using namespace Engine;

namespace Vrell {

void Coupling::Place(Trailer& trailer, CarController& vehicle, const Vec3& worldOffset) {
    if (auto* body = trailer.GetComponent<RigidBody>()) {
        // Keeps forces from moving the trailer during the physics step before `Complete`, which
        // lifts the flag again.
        body->isKinematic = true;
        body->Stop();
    }
    const Transform& truck = vehicle.GetTransform();
    trailer.GetTransform().SetPositionAndRotation(truck.Position() + worldOffset, truck.Rotation());
    // With no parent left, the joint search below cannot pick up a joint from some object further
    // up.
    trailer.GetTransform().SetParent(nullptr);
    if (auto* joint = trailer.Owner().GetComponentInParent<ConfigurableJoint>()) {
        joint->connectedBody = vehicle.Body();
        joint->autoConfigureConnectedAnchor = true;
    }
}

void Coupling::Complete(Trailer& trailer, CarController& vehicle, VehicleCameraConfig* cameraConfig) {
    // If this throws, the trailer is not given back to physics and the camera is not changed;
    // `AttachRoutine` logs the failure and raises no event.
    trailer.Attach(vehicle);
    if (auto* body = trailer.GetComponent<RigidBody>()) {
        body->isKinematic = false;
        body->useGravity = true;
        body->WakeUp();
    }
    if (cameraConfig) cameraConfig->Apply();
}

void AttachTrailer::OnEventRaised() {
    GameEventListenerMB::OnEventRaised();
    if (autoAttach) Initiate();
}

void AttachTrailer::Initiate() {
    if (CarController* vehicle = PlayerVehicles::Active()) attaching = StartRoutine(AttachRoutine(vehicle));
}

void AttachTrailer::OnColliderEntered(Collider& other) {
    // A truck enters with one collider after another, and coupling again would throw the trailer about.
    const bool coupled = attaching.IsRunning() || (truckTrailer && truckTrailer->Tractor());
    // `dontAttach` is tested here and not in `Initiate`, so an event with `autoAttach`, or a
    // direct call, still couples after a detach.
    if (IsPlayer(other.Owner()) && !dontAttach && !coupled) Initiate();
}

Routine AttachTrailer::AttachRoutine(Ref<CarController> vehicle) {
    Coupling::Place(*truckTrailer, *vehicle, offsetFromCar);
    co_await NextPhysicsStep();
    try {
        Coupling::Complete(*truckTrailer, *vehicle, CameraConfig);
        if (onTrailerAttached) onTrailerAttached->Raise();
    } catch (const std::exception& failure) {
        Log::Error("AttachTrailer: Exception attaching trailer: {}", failure.what());
    }
}

void DetachTrailer::OnEventRaised() {
    GameEventListenerMB::OnEventRaised();
    if (!truckTrailer || !attachTrailer || !PlayerVehicles::Active()) {
        Log::Warning("DetachTrailer: '{}' needs a trailer, its coupler and a player vehicle.", Name());
        return;
    }
    truckTrailer->Detach();
    // The truck is still close to the trailer at this moment. Without the flag, its next collider
    // to enter the trigger could couple the two again.
    attachTrailer->dontAttach = true;
    CallLater("ResetCamera", &DetachTrailer::ResetCamera, 1);
    if (PlayerCamera* camera = PlayerCamera::Active()) camera->RemoveTarget();
    toInvokeOnRaise.Raise();
}

void DetachTrailer::ResetCamera() {
    // Registering the vehicle that is already active gives the camera its target back.
    if (CarController* vehicle = PlayerVehicles::Active()) PlayerVehicles::Register(*vehicle);
    CancelCalls();
}

}  // namespace Vrell
