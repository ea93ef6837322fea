/*
 * Turns the wheels enlisted on a body into changes of `body.motion` for one step. Suspend finds
 * the ground under each wheel with a ray, applies the spring's load at once and, where there is
 * load and grip, adds a tyre. Grip then goes over the tyres `kPasses` times, because a push by one
 * changes the speed that the others see. Loads read `body.arriving`, which nothing here changes,
 * so they do not depend on the order of the wheels. Slip comes last, from the final impulses.
 */
#include "engine/physics/WheelSolver.h"

#include <utility>

#include "engine/physics/ColliderProxy.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr int kPasses = 8;

constexpr float kBumpStopStiffness = 4;  ///< Times the spring's, on top of it.
constexpr float kMostLoad = 6;           ///< Times the load at rest.
// About 66 degrees of tilt; steeper ground counts as none.
constexpr float kSteepestGround = 0.4f;  ///< The cosine against the vehicle's up.

/// Side force over load for each radian of slip. Softer steered tyres keep a vehicle stable at speed.
constexpr float kSteeredCorneringStiffness = 8;
constexpr float kFixedCorneringStiffness = 12;
/// Side forces act this far down from the centre of mass to the ground: the body leans, and does not trip.
constexpr float kSideForceDepth = 0.5f;
constexpr float kMostDrive = 0.85f;  ///< The share of its grip that a tyre may spend on driving.

// A tread that is dragged pulls back to where it gripped. That is what keeps a parked vehicle from creeping.
constexpr float kMostStretch = 0.02f;
constexpr float kStretchFadeDistance = 0.05f;
constexpr float kStretchRecovery = 0.2f;  ///< Each step.

}  // namespace

void WheelSolver::Enlist(WheelCollider& wheel) {
    if (BodyProxy* vehicle = BodyProxy::Of(wheel.body)) {
        vehicle->wheels.push_back(&wheel);
    } else {
        wheel.contact = {};
    }
}

WheelSolver::WheelSolver(BodyProxy& vehicle)
    : body(vehicle),
      center(vehicle.CenterOfMass()),
      up(vehicle.pose.rotation * kUp),
      inverseMass(vehicle.rigid.getInvMass()),
      inverseInertia(vehicle.InverseInertia()) {}

void WheelSolver::Solve() {
    tyres.reserve(body.wheels.size());
    for (WheelCollider* wheel : body.wheels) Suspend(*wheel);
    for (int pass = 0; pass < kPasses; ++pass) {
        for (Tyre& tyre : tyres) Grip(tyre);
    }
    for (const Tyre& tyre : tyres) {
        auto& contact = tyre.wheel->contact;
        // Suspend adds tyres only with load and grip above zero, so the limit is never zero. Slip
        // takes both a spent grip and real sliding: 95% of the limit at 4 m/s gives 0.5 * 0.5 =
        // 0.25.
        const float used = std::hypot(tyre.side.impulse, tyre.along.impulse) / tyre.limit;
        const float speed = std::hypot(contact.rollingSpeed, SpeedAlong(tyre.side, body.motion) - tyre.side.goal);
        contact.slip = InverseLerp(0.9f, 1, used) * InverseLerp(2, 6, speed);
    }
}

void WheelSolver::Suspend(WheelCollider& wheel) {
    // Push gives the ground no counterforce, so bodies that would need one are left out, as are
    // this body and what it carries.
    const QueryFilter firmGround{.accept = [this](const Collider& collider) {
        const BodyProxy* owner = ColliderProxy::Of(collider)->body;
        return !owner || (owner->kinematic && owner != &body && owner->carrier != &body.body);
    }};
    const float pulsation = 2 * kPi * wheel.springFrequency;
    // How far a spring of this frequency sinks under its rest load: at 1.5 Hz and a gravity of
    // 9.81, 9.81 / 9.42^2 = 0.11 m. With the wheel that far below rest, the spring bears nothing.
    const float sag = Physics::kGravity / (pulsation * pulsation);
    const float lead = wheel.radius / 2;  // The ray starts above the hub, so that a hard landing cannot bury it.
    const Vec3 start = body.pose * wheel.restPosition + up * lead;

    auto& contact = wheel.contact;
    // The ray reaches 0.3 sags beyond the unloaded spring. There only the closing speed can bring
    // load, so a landing is damped early.
    const auto hit = Physics::Raycast(start, -up, lead + wheel.radius + sag * 1.3f, firmGround);
    if (!hit || glm::dot(hit->normal, up) < kSteepestGround) {
        contact = {.rise = body.kinematic ? 0 : -sag, .rollingSpeed = body.kinematic ? 0 : contact.rollingSpeed};
        return;
    }
    contact = {
        .grounded = true, .point = hit->point, .rise = lead + wheel.radius - hit->distance, .stretch = contact.stretch};
    if (body.kinematic) return;

    const BodyProxy* ground = ColliderProxy::Of(*hit->collider)->body;
    const Vec3 groundVelocity = ground ? ground->VelocityAt(ground->arriving, hit->point) : Vec3{};
    Row spring = MakeRow(hit->normal, hit->point);
    const float closing = glm::dot(groundVelocity, hit->normal) - SpeedAlong(spring, body.arriving);
    const float squeeze = contact.rise + kBumpStopStiffness * std::max(contact.rise - wheel.travel, 0.0f);
    // Closing speed counts as extra rise: with the default spring 1 m/s adds 0.085 m, which at
    // rest height and a sag of 0.11 gives 1.77 times the rest load. The clamp below keeps a
    // rebounding spring from pulling the body down.
    const float loadOverRest = 1 + (squeeze + 2 * wheel.dampingRatio / pulsation * closing) / sag;
    const float equalShare = body.body.mass * Physics::kGravity / static_cast<float>(body.wheels.size());
    contact.load = std::clamp(loadOverRest, 0.0f, kMostLoad) * (wheel.restLoad > 0 ? wheel.restLoad : equalShare);
    Push(spring, contact.load * kStep);
    if (contact.load > 0 && wheel.grip > 0) AddTyre(wheel, hit->normal, groundVelocity);
}

void WheelSolver::AddTyre(WheelCollider& wheel, const Vec3& normal, const Vec3& groundVelocity) {
    auto& contact = wheel.contact;
    const Vec3 axle = body.pose.rotation * AngleAxis(wheel.steerAngle, kUp) * kRight;
    const Vec3 forward = Normalized(glm::cross(axle, normal));
    const Vec3 sidePoint = contact.point + up * (glm::dot(center - contact.point, up) * (1 - kSideForceDepth));
    Row side = MakeRow(glm::cross(normal, forward), sidePoint);
    Row along = MakeRow(forward, contact.point);

    const Vec2 ground{glm::dot(groundVelocity, side.axis), glm::dot(groundVelocity, along.axis)};
    const Vec2 sliding = Vec2{SpeedAlong(side, body.arriving), SpeedAlong(along, body.arriving)} - ground;
    contact.rollingSpeed = sliding.y;
    const float speed = std::abs(sliding.y);
    contact.stretch = glm::clamp(contact.stretch + sliding * kStep, -kMostStretch, kMostStretch) *
                      std::exp(-speed * kStep / kStretchFadeDistance);
    // A wheel that its brake does not hold must roll freely, so it keeps no lengthwise grip point.
    if (wheel.brakeForce <= std::abs(wheel.driveForce)) contact.stretch.y = 0;
    side.goal = ground.x - contact.stretch.x * kStretchRecovery / kStep;
    along.goal = ground.y - contact.stretch.y * kStretchRecovery / kStep;

    const float stiffness = wheel.steered ? kSteeredCorneringStiffness : kFixedCorneringStiffness;
    const float limit = wheel.grip * contact.load * kStep;
    // Softness makes the side force settle at stiffness * slip angle * load: 1 m/s sideways at 20
    // m/s is 0.05 rad, which at a stiffness of 12 gives 0.6 of the load. At standstill it is 0,
    // and the tyre yields only at its limit.
    tyres.push_back({.wheel = &wheel,
                     .side = side,
                     .along = along,
                     .softness = speed / (stiffness * contact.load * kStep),
                     .limit = limit,
                     .drive = std::clamp(wheel.driveForce * kStep, -kMostDrive * limit, kMostDrive * limit),
                     .brake = std::max(wheel.brakeForce, 0.0f) * kStep});
}

WheelSolver::Row WheelSolver::MakeRow(const Vec3& axis, const Vec3& point) const {
    const Vec3 arm = glm::cross(point - center, axis);
    return {.axis = axis, .arm = arm, .ease = inverseMass + glm::dot(arm, inverseInertia * arm)};
}

float WheelSolver::SpeedAlong(const Row& row, const BodyProxy::Twist& twist) {
    return glm::dot(twist.linear, row.axis) + glm::dot(twist.angular, row.arm);
}

// Takes the whole impulse so far and applies only the difference, so a later pass can take back
// what an earlier one gave: going from 5 to 3 applies -2.
void WheelSolver::Push(Row& row, float total) {
    const float change = total - std::exchange(row.impulse, total);
    body.motion.linear += row.axis * (change * inverseMass);
    body.motion.angular += inverseInertia * row.arm * change;
}

/// One pass towards the impulses that hold the tyre to the ground, within its circle of friction.
void WheelSolver::Grip(Tyre& tyre) {
    const float sideError = tyre.side.goal - SpeedAlong(tyre.side, body.motion) - tyre.softness * tyre.side.impulse;
    const float alongError = tyre.along.goal - SpeedAlong(tyre.along, body.motion);
    // Without brake the lengthwise impulse is exactly the drive; with it, whatever within the
    // range brings the tyre to its goal speed.
    Vec2 wanted{tyre.side.impulse + sideError / (tyre.side.ease + tyre.softness),
                std::clamp(tyre.along.impulse + alongError / tyre.along.ease, tyre.drive - tyre.brake,
                           tyre.drive + tyre.brake)};
    // Shortens both directions alike: (3, 4) with a limit of 2.5 becomes (1.5, 2), so hard driving
    // costs side grip.
    wanted = MoveTowards(Vec2{}, wanted, tyre.limit);
    Push(tyre.side, wanted.x);
    Push(tyre.along, wanted.y);
}

}  // namespace Engine
