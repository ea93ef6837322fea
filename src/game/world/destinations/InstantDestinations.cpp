/*
 * Completes a level at the first touch of the player's vehicle, with a different ending for each
 * zone. OnPlayerEnteredZone does the announcing or preparing and then calls CompleteLevel, which
 * is virtual: the parking zone freezes the vehicle before the base class tells the listeners, and
 * the stunt zone starts its drift afterwards.
 */
#include "game/world/destinations/InstantDestinations.h"

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "engine/vehicle/PlayerCamera.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/events/GameEventSystem.h"
#include "game/vehicles/StopPlayer.h"

using namespace Engine;

namespace Vrell {

void CareerDestination::OnFirstFrame() {
    if (!celebrationSound) celebrationSound = GetComponent<AudioSource>();
}

void CareerDestination::OnPlayerEnteredZone(Collider& other) {
    constexpr float kGlideSeconds = 1;
    auto* vehicle = other.Owner().GetComponentInParent<CarController>();
    // Returning here leaves the zone unreached, so another collider can still complete it.
    if (!vehicle) return;
    // A kinematic body ignores forces and gravity, which would otherwise pull against the two
    // tweens below.
    if (auto* body = vehicle->GetComponent<RigidBody>()) body->isKinematic = true;
    Tween::Move(vehicle->GetTransform(), GetTransform().Position(), kGlideSeconds);
    Tween::Rotate(vehicle->GetTransform(), GetTransform().Rotation(), kGlideSeconds);
    vehicle->KillEngine();
    if (auto* camera = PlayerCamera::Active()) camera->SetMode(ChaseCamera::Mode::ThirdPerson);
    OntriggerEvent.Raise();
    CompleteLevel(&vehicle->GetTransform());
}

void InstantParkingDestination::OnPlayerEnteredZone(Collider& other) {
    UI::GameEventSystem::TriggerPlayerEnteredParkingZone(&GetTransform());
    // This is the transform of the collider that touched the zone, so the camera watches that part
    // and not necessarily the vehicle's root.
    CompleteLevel(&other.GetTransform());
}

void InstantParkingDestination::CompleteLevel(Transform* playerTransform) {
    // Frozen first, so that listeners to the completion find the vehicle already held.
    if (StopPlayer::instance) StopPlayer::instance->StopPlayerStayKinematic();
    DestinationBase::CompleteLevel(playerTransform);
}

void InstantStuntsDestination::OnPlayerEnteredZone(Collider& other) {
    UI::GameEventSystem::TriggerPlayerEnteredParkingZone(&GetTransform());
    CompleteLevel(&other.GetTransform());
}

void InstantStuntsDestination::CompleteLevel(Transform* playerTransform) {
    DestinationBase::CompleteLevel(playerTransform);
    // On the vehicle, because the steps that have just begun may have switched this zone off.
    if (CarController* vehicle = PlayerVehicles::Active()) vehicle->StartRoutine(ForceDrift(vehicle));
}

Routine InstantStuntsDestination::ForceDrift(Ref<CarController> vehicle) {
    vehicle->canControl = false;
    // A value of 0.7 gives 1 and 0.5 gives -1. Push, spin and steering share this sign, so they
    // all work towards the same side.
    const float side = Random::Shared().Value() > 0.5f ? 1 : -1;
    if (auto* body = vehicle->GetComponent<RigidBody>()) {
        // VelocityChange leaves the mass out, so a light and a heavy vehicle get the same 10
        // metres a second.
        body->AddForce(vehicle->GetTransform().Right() * side * lateralDriftForce, ForceMode::VelocityChange);
        body->AddTorque(vehicle->GetTransform().Up() * side * angularDriftForce, ForceMode::VelocityChange);
    }
    vehicle->uncontrolledInput = {.steer = side, .handbrake = 1};
    co_await Seconds(driftDuration);
    // Only the steering is released after the wait. The handbrake stays on and canControl stays
    // false, so the player does not get the vehicle back from here.
    vehicle->uncontrolledInput = {.handbrake = 1};
}

}  // namespace Vrell
