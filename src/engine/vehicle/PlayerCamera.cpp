/*
 * Keeps the chase camera behind the player's vehicle. Enabling it subscribes to registrations and
 * then follows the vehicle that is already active, so camera and vehicle may appear in either
 * order. Following sets the lasting measures; each pose update refreshes the speed, direction and
 * trailer before the chase camera works out its pose.
 */
#include "engine/vehicle/PlayerCamera.h"

#include "engine/vehicle/PlayerVehicles.h"
#include "engine/vehicle/Trailer.h"

namespace Engine {

void VehicleCameraConfig::Apply() {
    if (PlayerCamera* camera = PlayerCamera::Active()) camera->Configure(*this);
}

void PlayerCamera::RemoveTarget() {
    target = nullptr;
    follow = nullptr;
}

void PlayerCamera::Configure(const VehicleCameraConfig& config) {
    framing = {config.tpsDistance, config.tpsHeight, config.tpsPitchAngle, config.tpsYawAngle};
}

void PlayerCamera::OnEnable() {
    ChaseCamera::OnEnable();
    active = this;
    PlayerVehicles::registered.Subscribe(this, &PlayerCamera::Follow);
    Follow(PlayerVehicles::Active());
}

void PlayerCamera::OnDisable() {
    PlayerVehicles::registered.UnsubscribeAll(this);
    ChaseCamera::OnDisable();
}

void PlayerCamera::UpdatePose(bool snap) {
    if (target) {
        const Trailer* trailer = target->CoupledTrailer();
        const auto* outline = trailer ? trailer->GetComponent<VehicleOutline>() : nullptr;
        subject.trailer = trailer ? &trailer->GetTransform() : nullptr;
        // Without an outline the tail is taken to lie as far from the origin as the kingpin.
        if (trailer) subject.trailerTailLength = outline ? outline->tailLength : trailer->kingpin.z;
        subject.speed = target->Speed();
        subject.reversing = target->IsReversing();
    }
    ChaseCamera::UpdatePose(snap);
}

void PlayerCamera::Follow(CarController* vehicle) {
    // Registering the same vehicle again keeps any framing applied since.
    if (!vehicle || vehicle == target) return;
    target = vehicle;
    follow = vehicle->GetTransform();

    // Otherwise a vehicle without an outline would keep the last one's measures.
    subject = {};
    if (const auto* outline = vehicle->GetComponent<VehicleOutline>()) {
        subject.tailLength = outline->tailLength;
        subject.eyePoint = outline->eyePoint;
    }
    if (const auto* config = vehicle->GetComponent<VehicleCameraConfig>()) Configure(*config);
    GlideToTarget();
}

}  // namespace Engine
