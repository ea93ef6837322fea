#include "engine/cameras/ChaseCamera.h"

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr float kPivotHeight = 2;      // The point looked at, above the ground.
constexpr float kAnchorHeight = 4.4f;  // Walls are sought from just above the roof.
constexpr float kWallClearance = 0.45f;
constexpr float kTeleportDistance = 25;  // A vehicle that moves this far in one frame was placed, not driven.
constexpr float kGlideSeconds = 1;
constexpr float kDistancePerTrailerMetre = 0.3f;
constexpr float kHeightPerTrailerMetre = 0.45f;
constexpr float kReverseExtraDistance = 4;
constexpr float kReverseExtraHeight = 5.5f;
constexpr float kDragDegrees = 220;  // For a drag as long as the screen is high.
constexpr float kLookHoldSeconds = 1.2f;
constexpr float kCabDownwardTilt = 6;

/// Moves `value` towards `wanted` at `rate` per second, or all the way on a snap.
void Ease(float& value, float wanted, float rate, bool snap) {
    value = Lerp(value, wanted, snap ? 1 : Damping(rate, Time::Delta()));
}

}  // namespace

void ChaseCamera::SetMode(Mode value) {
    if (std::exchange(mode, value) != value) InvalidatePreviousState();
}

void ChaseCamera::UpdatePose(bool snap) {
    if (!follow) return;
    snap = snap || !lastTargetPosition || glm::distance(follow->Position(), *lastTargetPosition) > kTeleportDistance;
    lastTargetPosition = follow->Position();

    LookRound(snap);
    if (mode == Mode::Cab) {
        PoseInCab();
    } else {
        EaseTowardsVehicle(snap);
        PoseBehind(snap);
    }

    glideLeft = snap ? 0 : MoveTowards(glideLeft, 0, Time::Delta() / kGlideSeconds);
    if (glideLeft > 0) {
        const Viewpoint view = Viewpoint::Blend(View(), glideStart, glm::smoothstep(0.0f, 1.0f, glideLeft));
        GetTransform().SetPositionAndRotation(view.position, view.rotation);
    }
}

void ChaseCamera::GlideToTarget() {
    glideStart = View();
    glideLeft = 1;
}

void ChaseCamera::LookRound(bool snap) {
    if (snap) {
        drag.Cancel();
        look = {};
    }
    look += drag.Update(false) * kDragDegrees;
    look = mode == Mode::Cab ? glm::clamp(look, Vec2{-130, -30}, Vec2{130, 25})
                             : Vec2{DeltaAngle(0, look.x), std::clamp(look.y, -45.0f, 14.0f)};

    // At parking speed the player's choice of view stands.
    secondsSinceDrag = drag.IsDragging() ? 0 : secondsSinceDrag + Time::Delta();
    if (secondsSinceDrag > kLookHoldSeconds) {
        look *= 1 - Damping(2.5f * InverseLerp(8, 25, subject.speed), Time::Delta());
    }
}

void ChaseCamera::PoseInCab() {
    const Quat head = Euler(kCabDownwardTilt - look.y, look.x, 0);
    GetTransform().SetPositionAndRotation(follow->PointToWorld(subject.eyePoint), follow->Rotation() * head);
    fieldOfView = cabFieldOfView;
    nearClip = 0.12f;
}

void ChaseCamera::EaseTowardsVehicle(bool snap) {
    // With a trailer the camera lines up with the whole rig, so that a bend shows both the cab and the trailer.
    Vec3 axis = follow->Forward();
    float trailerLength = 0;
    if (subject.trailer) {
        const Vec3 tail = subject.trailer->PointToWorld(-kForward * subject.trailerTailLength);
        const Vec3 rig = follow->Position() - tail;
        trailerLength = std::max(glm::length(rig) - subject.tailLength, 0.0f);
        axis = Normalized(rig) + axis * 0.4f;
    }

    Ease(eased.heading, eased.heading + DeltaAngle(eased.heading, YawOf(axis)), 3.5f, snap);
    Ease(eased.slope, std::clamp(Angle(axis, kUp) - 90, -20.0f, 20.0f) * 0.6f, 1.5f, snap);
    Ease(eased.groundHeight, follow->Position().y, 7, snap);
    Ease(eased.trailerLength, trailerLength, 1.8f, snap);
    Ease(eased.framing.distance, framing.distance, 3, snap);
    Ease(eased.framing.height, framing.height, 3, snap);
    Ease(eased.framing.pitchAngle, framing.pitchAngle, 3, snap);
    Ease(eased.framing.yawAngle, framing.yawAngle, 3, snap);
    eased.reversing = MoveTowards(eased.reversing, subject.reversing ? 1 : 0, snap ? 1 : Time::Delta() / 1.6f);

    const float wantedField = Lerp(minFieldOfView, maxFieldOfView, subject.speed / fullFieldSpeed);
    Ease(fieldOfView, wantedField, 3, snap);
    nearClip = 0.3f;
}

void ChaseCamera::PoseBehind(bool snap) {
    // In reverse the camera climbs and turns its eye to the tail, which brings the ground behind it into view.
    const float reversing = glm::smoothstep(0.0f, 1.0f, eased.reversing);
    const float rigLength = subject.tailLength + eased.trailerLength;
    const float pivotBack = Lerp(eased.trailerLength * 0.35f, rigLength * 0.85f, reversing);
    const float extraDistance = Lerp(kDistancePerTrailerMetre * eased.trailerLength, kReverseExtraDistance, reversing);
    const float back = rigLength - pivotBack + eased.framing.distance + extraDistance;
    const float up = eased.framing.height + kHeightPerTrailerMetre * eased.trailerLength * (1 - reversing * 0.5f) +
                     kReverseExtraHeight * reversing;

    const Vec3 base = Flat(follow->Position()) + kUp * eased.groundHeight;
    const Vec3 centre = base - Euler(eased.slope, eased.heading, 0) * kForward * pivotBack;
    const Vec3 pivot = centre + kUp * kPivotHeight;
    const float yaw = eased.heading + eased.framing.yawAngle + look.x;
    const float elevation = std::min(glm::degrees(std::atan2(up, back)) + eased.slope - look.y, 85.0f);
    const Vec3 wanted = pivot - Euler(elevation, yaw, 0) * kForward * std::hypot(up, back);
    const Vec3 position = InFrontOfWalls(centre + kUp * kAnchorHeight, wanted, snap);

    // Pressed close by a wall, it keeps looking where it would have, not down at the roof.
    const float tilt = eased.framing.pitchAngle * (1 - reversing * 0.8f);
    GetTransform().SetPositionAndRotation(position, Euler(elevation - tilt, yaw, 0));
}

Vec3 ChaseCamera::InFrontOfWalls(const Vec3& anchor, const Vec3& wanted, bool snap) {
    float clearShare = 1;
    if (avoidWalls) {
        const float reach = glm::distance(anchor, wanted);
        const QueryFilter fixedOnly{.accept = [](const Collider& collider) { return !collider.AttachedBody(); }};
        const auto hit = Physics::SphereCast(anchor, kWallClearance, Normalized(wanted - anchor), reach, fixedOnly);
        if (hit) clearShare = hit->distance / reach;
    }
    // In at once, so that it never looks from inside a wall; out gently.
    Ease(eased.clearShare, clearShare, 2, snap || clearShare < eased.clearShare);
    return Lerp(anchor, wanted, eased.clearShare);
}

}  // namespace Engine
