/*
 * Halts the active player vehicle by making its body kinematic, optionally tweens it onto a pose,
 * and hands it back through `NonKinematic`, either on a timer or when called. The vehicle is
 * looked up afresh in each operation rather than stored, so a delayed release acts on whichever
 * one is active by then. The truck physics calls go through a toggle component on the vehicle
 * instead.
 */
#include "game/vehicles/StopPlayer.h"

#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/vehicle/PlayerCamera.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/vehicles/PhysicsToggles.h"

using namespace Engine;

namespace Vrell {
namespace {

constexpr float kGlideSeconds = 1;
// Longer than the glide, so that physics does not take the body back while the tweens still move
// it: 1 s of movement, then 1 s at rest.
constexpr float kReleaseSeconds = 2;

CarController* Vehicle() {
    CarController* vehicle = PlayerVehicles::Active();
    if (!vehicle) Log::Warning("[StopPlayer] There is no player vehicle.");
    return vehicle;
}

VehicleAndTrailerPhysicsToggle* Toggle() {
    const CarController* vehicle = Vehicle();
    auto* toggle = vehicle ? vehicle->GetComponent<VehicleAndTrailerPhysicsToggle>() : nullptr;
    // Silent without a vehicle, because `Vehicle()` has already warned about that.
    if (vehicle && !toggle) Log::Warning("[StopPlayer] '{}' has no VehicleAndTrailerPhysicsToggle.", vehicle->Name());
    return toggle;
}

/// Answers the vehicle that it froze, if any.
CarController* Freeze() {
    CarController* vehicle = Vehicle();
    if (!vehicle) return nullptr;
    if (PlayerCamera* camera = PlayerCamera::Active()) camera->SetMode(PlayerCamera::Mode::ThirdPerson);
    vehicle->Body().isKinematic = true;
    return vehicle;
}

void Glide(const CarController& vehicle, const Transform& pose) {
    Tween::Move(vehicle.GetTransform(), pose.Position(), kGlideSeconds);
    Tween::Rotate(vehicle.GetTransform(), pose.Rotation(), kGlideSeconds);
}

}  // namespace

void StopPlayer::StopPlayerVelocity() {
    if (const CarController* vehicle = Vehicle()) vehicle->Body().SetVelocity({});
}

void StopPlayer::StopPlayerVelocityInTime(float timeToStop) {
    const CarController* vehicle = Vehicle();
    if (!vehicle) return;
    // The callback holds no vehicle but asks for the active one at each step. If that one goes
    // away, the remaining steps do nothing; if another takes its place, they set the velocity of
    // the new one.
    Tween::Between(*this, vehicle->Body().Velocity(), Vec3{}, timeToStop, [](const Vec3& velocity) {
        if (const CarController* current = PlayerVehicles::Active()) current->Body().SetVelocity(velocity);
    });
}

void StopPlayer::StopPlayerKinematic(float delay) {
    // The release is scheduled only if something was frozen.
    if (Freeze()) CallLater("NonKinematic", &StopPlayer::NonKinematic, delay);
}

void StopPlayer::StopPlayerKinematic(const Transform& positionToSet) {
    const CarController* vehicle = Freeze();
    if (!vehicle) return;
    Glide(*vehicle, positionToSet);
    CallLater("NonKinematic", &StopPlayer::NonKinematic, kReleaseSeconds);
}

void StopPlayer::StopPlayerStayKinematic(const Transform& positionToSet) {
    // Freezes first, so that the tweens move a kinematic body. This call has warned if there is no
    // vehicle, which is why the next lookup is the quiet one.
    StopPlayerStayKinematic();
    if (const CarController* vehicle = PlayerVehicles::Active()) Glide(*vehicle, positionToSet);
}

void StopPlayer::StopPlayerStayKinematic() {
    if (CarController* vehicle = Freeze()) vehicle->canControl = false;
}

void StopPlayer::NonKinematic() {
    CarController* vehicle = Vehicle();
    if (!vehicle) return;
    vehicle->Body().isKinematic = false;
    // Undoes the lock of `StopPlayerStayKinematic`. The timed freezes leave `canControl` alone.
    vehicle->canControl = true;
}

void StopPlayer::EnableTruckPhysics() {
    if (auto* toggle = Toggle()) toggle->EnableAllPhysics();
}

void StopPlayer::DisableTruckPhysics() {
    if (auto* toggle = Toggle()) toggle->DisableAllPhysics_StickToParent();
}

}  // namespace Vrell
