/*
 * Couples a trailer to a tractor and moves it in one of two ways. Behind a dynamic tractor the
 * joint pulls it, and each physics step shares out its weight and sets its brakes. Behind a
 * kinematic one it turns kinematic too, and the late frame places it on the hitch. Trailer and
 * tractor point at each other, so Attach and Detach change both ends.
 */
#include "engine/vehicle/Trailer.h"

#include <utility>

#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr float kPropRadius = 0.4f;
constexpr float kLegSpeed = 0.8f;       ///< Metres per second.
constexpr float kBrakeOverLoad = 0.7f;  ///< At full braking.
constexpr float kRollingOverLoad = 0.012f;
constexpr float kWidestHitchGap = 0.5f;      ///< More than this, and one of the two has been teleported.
constexpr float kStraighteningDistance = 3;  ///< Metres of being carried that take out two thirds of a bend.

Vec3 HitchOf(const CarController& vehicle) {
    return vehicle.Body().Position() + vehicle.Body().Rotation() * vehicle.hitchPoint;
}

}  // namespace

RigidBody& Trailer::Body() const {
    return Require<RigidBody>();
}

void Trailer::Attach(CarController& vehicle) {
    const bool isNew = tractor != &vehicle;
    if (isNew) {
        Detach();
        if (vehicle.trailer) vehicle.trailer->Detach();
    }
    tractor = vehicle;
    vehicle.trailer = this;
    joint = Owner().GetOrAddComponent<ConfigurableJoint>();
    joint->connectedBody = vehicle.Body();
    joint->SetLinearMotion(JointMotion::Locked);
    joint->SetAngularMotion(JointMotion::Limited);
    SeatOnHitch();
    lastHitch = HitchOf(vehicle);
    Body().Stop();
    Body().SetVelocity(vehicle.Body().Velocity());
    if (isNew) attached.Raise();
}

void Trailer::Detach() {
    if (joint) joint->connectedBody = nullptr;
    SetCarried(false);
    CarController* former = std::exchange(tractor, nullptr);
    if (!former) return;
    former->trailer = nullptr;
    detached.Raise();
}

void Trailer::SeatOnHitch() {
    if (!tractor) return;
    const Quat rotation = Body().Rotation();
    // The origin lies back from the hitch by the kingpin's turned offset: by default, with both
    // facing +Z, 1.6 + 4.5 = 6.1 m behind the tractor's origin.
    GetTransform().SetPositionAndRotation(HitchOf(*tractor) - rotation * kingpin, rotation);
}

float Trailer::HitchAngle() const {
    return tractor ? DeltaAngle(YawOf(Body().Rotation() * kForward), YawOf(tractor->Body().Rotation() * kForward)) : 0;
}

float Trailer::KingpinLoad() const {
    return LoadAt(kingpin.z);
}

/// The weight on a support at that place, when the axles bear the rest.
float Trailer::LoadAt(float supportZ) const {
    // The lever rule: with axles at -3, a kingpin at 4.5 and the centre of mass at 0, the kingpin
    // bears 3 / 7.5 = 0.4 of the weight. The clamp leaves at least a twentieth on either end.
    const float share = InverseLerp(axleZ, supportZ, Body().LocalCenterOfMass().z);
    return Body().mass * Physics::kGravity * std::clamp(share, 0.05f, 0.95f);
}

void Trailer::OnCreate() {
    // Gathered before AddProps, or the props would count as road wheels and shift the axles'
    // middle.
    for (WheelCollider* wheel : Owner().GetComponentsInChildren<WheelCollider>()) wheels.emplace_back(wheel);
    for (const WheelCollider* wheel : wheels) {
        axleZ += GetTransform().PointToLocal(wheel->GetTransform().Position()).z / static_cast<float>(wheels.size());
    }
    joint = Owner().GetOrAddComponent<ConfigurableJoint>();
    joint->anchor = kingpin;
    if (legs) legsLowered = legs->LocalPosition();
    AddProps();
}

void Trailer::AddProps() {
    for (const float side : {-1.0f, 1.0f}) {
        SceneObject& foot = Owner().AddChild("Landing leg", {legFoot.x * side, legFoot.y + kPropRadius, legFoot.z});
        auto& prop = foot.AddComponent<WheelCollider>();
        prop.radius = kPropRadius;
        prop.brakeForce = Body().mass * Physics::kGravity;
        props.emplace_back(prop);
    }
}

void Trailer::OnEnable() {
    SeatOnHitch();
}

void Trailer::OnPhysicsStep() {
    // Destroyed wheels must go before SupportWeight divides by the count and uses each of them.
    std::erase(wheels, nullptr);
    if (tractor) FollowTractor();
    SupportWeight();
}

void Trailer::FollowTractor() {
    joint->anchor = kingpin;
    joint->connectedAnchor = tractor->hitchPoint;
    joint->autoConfigureConnectedAnchor = false;
    SetCarried(tractor->Body().isKinematic);

    RigidBody& body = Body();
    if (body.isKinematic ||
        glm::distance(body.Position() + body.Rotation() * kingpin, HitchOf(*tractor)) < kWidestHitchGap)
        return;
    // So wide a gap means a teleport: the trailer is set down straight behind the tractor at its
    // velocity, rather than left for the joint to drag there.
    GetTransform().SetRotation(tractor->Body().Rotation());
    SeatOnHitch();
    body.Stop();
    body.SetVelocity(tractor->Body().Velocity());
}

void Trailer::SupportWeight() {
    const float onNose = LoadAt(tractor ? kingpin.z : legFoot.z);
    for (WheelCollider* prop : props) {
        prop->SetEnabled(!tractor);
        prop->restLoad = onNose / static_cast<float>(props.size());
    }
    const float braking = tractor ? tractor->braking : 1;
    for (WheelCollider* wheel : wheels) {
        wheel->restLoad = (Body().mass * Physics::kGravity - onNose) / static_cast<float>(wheels.size());
        // Half braking gives 0.5 * 0.7 + 0.012 = 0.362 of the wheel's load; with the brakes off
        // only the rolling drag is left.
        wheel->brakeForce = wheel->Load() * (braking * kBrakeOverLoad + kRollingOverLoad);
    }
}

void Trailer::OnFrame() {
    // Ahead of the tweens that move a frozen tractor, even in a frame without a physics step.
    if (tractor) SetCarried(tractor->Body().isKinematic);
    if (!legs) return;
    const Vec3 wanted = legsLowered + kUp * (tractor ? legLift : 0);
    legs->SetLocalPosition(MoveTowards(legs->LocalPosition(), wanted, kLegSpeed * Time::Delta()));
}

void Trailer::OnLateFrame() {
    if (!tractor) return;
    if (carried) RideAlong();
    lastHitch = HitchOf(*tractor);
}

void Trailer::RideAlong() {
    const float moved = glm::distance(HitchOf(*tractor), lastHitch);
    // The bend fades with distance, not time: 3 m leave about a third of it, and a standing
    // tractor leaves it alone.
    Straighten(Damping(1 / kStraighteningDistance, moved));
    // Turned first, because seating works from the trailer's rotation.
    GetTransform().SetRotation(tractor->Body().Rotation() * carriedTurn);
    SeatOnHitch();
}

void Trailer::SetCarried(bool value) {
    // Leaves a body alone that something else made kinematic, and lets Detach call this without a
    // tractor.
    if (!carried && !value) return;
    // Taken once, on being picked up, so that later calls do not undo the straightening.
    if (!carried) carriedTurn = glm::conjugate(tractor->GetTransform().Rotation()) * GetTransform().Rotation();
    carried = value;
    if (auto* body = GetComponent<RigidBody>()) body->isKinematic = value;
}

void Trailer::OnDisable() {
    SetCarried(false);
}

}  // namespace Engine
