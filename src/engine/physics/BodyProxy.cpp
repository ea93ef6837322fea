/*
 * Keeps a Bullet body in agreement with a rigid body component and its transform. Changes to the
 * solid colliders or the mass only dismantle the combined shape, and `Assemble` builds it anew, so
 * several changes cost one rebuild. In a step, velocities go from the component through `motion`
 * into Bullet, and `EndStep` brings back the velocities and the pose. `Show` then blends the last
 * two poses into the transform and remembers the result, by which `ObeyTransform` tells a foreign
 * write from its own.
 */
#include "engine/physics/BodyProxy.h"

#include <utility>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr float kLeastMass = 0.001f;
constexpr float kSleepSpeed = 0.08f;
constexpr float kMostSpin = 25;  ///< Radians per second.
/// A kinematic body that goes further in one step, in metres or radians, has been put there and flings nothing.
constexpr float kLongestGlide = 1.5f;
constexpr float kWidestGlide = 0.5f;

/// What Bullet's body has for a shape while it is out of the simulation.
btCollisionShape* NoShape() {
    static btEmptyShape none;
    return &none;
}

}  // namespace

BodyProxy::BodyProxy(PhysicsWorld& physics, RigidBody& component)
    : body(component),
      rigid(1, nullptr, NoShape()),
      pose(Pose::Of(component.GetTransform())),
      world(physics),
      previous(pose),
      shown(pose) {
    body.proxy = this;
    rigid.setUserPointer(this);
    rigid.setSleepingThresholds(kSleepSpeed, kSleepSpeed);
}

// `Withdraw` has to take the collider out of `colliders`, or the loop would not end. Bullet's body
// leaves the simulation before it is destroyed.
BodyProxy::~BodyProxy() {
    while (!colliders.empty()) colliders.back()->Withdraw();
    Dismantle();
    body.proxy = nullptr;
}

void BodyProxy::Add(ColliderProxy& collider) {
    colliders.push_back(&collider);
    // Triggers are no part of the combined shape, so they need no rebuild.
    if (!collider.isTrigger) Dismantle();
}

void BodyProxy::Remove(ColliderProxy& collider) {
    std::erase(colliders, &collider);
    if (!collider.isTrigger) Dismantle();
}

void BodyProxy::MovePart(const ColliderProxy& collider) {
    // The index in `solids` is also the child's index in the shape. Both are filled and cleared
    // together, so a part that is found has a shape to update.
    const auto part = std::ranges::find(solids, &collider);
    if (part == solids.end()) return;
    shape->updateChildTransform(static_cast<int>(part - solids.begin()), PartTransform(collider));
    world.Simulation().updateSingleAabb(&rigid);
}

// Bullet's origin is the centre of mass, so parts are shifted against it: with the centre at
// height 1, a collider at height 3 becomes a child at height 2.
btTransform BodyProxy::PartTransform(const ColliderProxy& collider) const {
    return ToBullet(Pose{-localCenter} * collider.poseInBody);
}

void BodyProxy::Dismantle() {
    if (!shape) return;
    // The body leaves the simulation while it still has its shape, and lets go of the shape before
    // that is freed.
    world.Simulation().removeRigidBody(&rigid);
    rigid.setCollisionShape(NoShape());
    shape.reset();
    solids.clear();
}

void BodyProxy::ObeyTransform() {
    const Transform& transform = body.GetTransform();
    if (std::exchange(shownVersion, transform.Version()) == shownVersion) return;
    const SceneObject* parent = body.Owner().Parent();
    carrier = parent ? parent->GetComponentInParent<RigidBody>() : nullptr;
    if (body.isKinematic) {
        shownVersion = 0;  // Look again later: it may be set free before a step has taken it there.
        return;
    }
    const Pose written = Pose::Of(transform);
    // The transform's version also changes when `Show` writes to it, but the pose is then still
    // the one in `shown`, and that is no teleport.
    if (written.IsNear(shown)) return;
    // With both poses the same, `Show` does not blend across the jump.
    previous = shown = written;
    MoveTo(written);
    PlaceRigid();
    WakeUp();
}

void BodyProxy::Assemble() {
    if (body.isKinematic != kinematic || body.mass != mass || body.centerOfMass != givenCenter) Dismantle();
    if (shape) return;
    kinematic = body.isKinematic;
    mass = body.mass;
    givenCenter = body.centerOfMass;
    std::ranges::copy_if(colliders, std::back_inserter(solids), [](const auto* each) { return !each->isTrigger; });
    // Comes before the parts are added, because `PartTransform` needs the new `localCenter`.
    Weigh();

    shape = std::make_unique<btCompoundShape>();
    for (ColliderProxy* solid : solids) shape->addChildShape(PartTransform(*solid), solid->object.getCollisionShape());
    rigid.setCollisionShape(shape.get());
    rigid.setMassProps(kinematic ? 0 : std::max(mass, kLeastMass), ToBullet(kinematic ? Vec3{} : inertia));
    rigid.setCollisionFlags(kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT
                                      : btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    rigid.forceActivationState(ACTIVE_TAG);
    rigid.setDeactivationTime(0);
    PlaceRigid();
    // A kinematic body joins the static group and masks that group out, so kinematic bodies do not
    // collide with each other.
    const int group = kinematic ? btBroadphaseProxy::StaticFilter : btBroadphaseProxy::DefaultFilter;
    world.Simulation().addRigidBody(&rigid, group, kinematic ? ~group : btBroadphaseProxy::AllFilter);
}

/// The body turns like the box around its solids.
void BodyProxy::Weigh() {
    btCompoundShape whole(false);
    for (ColliderProxy* solid : solids)
        whole.addChildShape(ToBullet(solid->poseInBody), solid->object.getCollisionShape());
    // Without solids the body is weighed as a cube with sides of 1, which keeps the inertia above
    // zero.
    btVector3 low(-0.5f, -0.5f, -0.5f);
    btVector3 high = -low;
    if (!solids.empty()) whole.getAabb(btTransform::getIdentity(), low, high);
    localCenter = givenCenter.value_or(FromBullet(low + high) / 2.0f);
    const Vec3 squared = FromBullet((high - low) * (high - low));
    // The formula for a solid box: a mass of 12 and sides of 1, 2 and 3 give 13, 10 and 5.
    inertia =
        std::max(mass, kLeastMass) / 12 * Vec3{squared.y + squared.z, squared.x + squared.z, squared.x + squared.y};
}

// Divides along the body's own axes and turns the result into world space, so it holds only for
// the present rotation.
glm::mat3 BodyProxy::InverseInertia() const {
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    return glm::mat3(axes[0] / inertia.x, axes[1] / inertia.y, axes[2] / inertia.z) * glm::transpose(axes);
}

void BodyProxy::MoveTo(const Pose& value) {
    pose = value;
    for (ColliderProxy* collider : colliders) collider->Place(pose * collider->poseInBody);
}

void BodyProxy::PlaceRigid() {
    rigid.setCenterOfMassTransform(ToBullet(pose * Pose{localCenter}));
    if (rigid.isInWorld()) world.Simulation().updateSingleAabb(&rigid);
}

void BodyProxy::BeginStep() {
    previous = pose;
    if (kinematic) {
        AimAtTransform();
        return;
    }
    // Wheels keep the body awake. This comes before the gravity below, which a sleeping body does
    // not get.
    if (!wheels.empty()) WakeUp();
    motion = arriving = {body.velocity, body.angularVelocity};
    // Gravity is added here, and not by Bullet, so that the tyres can answer it within the same step.
    if (body.useGravity && IsAwake()) motion.linear.y -= Physics::kGravity * kStep;
}

// Finds the velocity that would take a kinematic body to its transform within one step, so that
// contacts feel it move. The component's own velocities are cleared, as the transform alone leads.
void BodyProxy::AimAtTransform() {
    body.velocity = body.angularVelocity = {};
    arriving = {};
    shown = Pose::Of(body.GetTransform());
    const bool moves = !shown.IsNear(pose);
    rigid.forceActivationState(moves ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    if (moves) {
        btVector3 linear;
        btVector3 angular;
        btTransformUtil::calculateVelocity(rigid.getWorldTransform(), ToBullet(shown * Pose{localCenter}), kStep,
                                           linear, angular);
        // Velocity times step is the way to go: a straight move of 1 metre passes, while one of 2
        // metres leaves the velocity at zero. `EndStep` puts the body there in both cases.
        if (linear.length() * kStep < kLongestGlide && angular.length() * kStep < kWidestGlide) {
            arriving = {FromBullet(linear), FromBullet(angular)};
        }
    }
    motion = arriving;
}

void BodyProxy::Submit() {
    if (!kinematic) {
        if (!IsAwake()) return;
        const float linearFactor = body.freezePosition ? 0 : 1;
        const float angularFactor = body.freezeRotation ? 0 : 1;
        rigid.setLinearFactor(ToBullet(Vec3{linearFactor}));
        rigid.setAngularFactor(angularFactor);
        // Dividing, unlike subtracting a share, never turns the velocity round, however strong the
        // drag: where drag times step is 1, half the speed is left. A frozen body's factor of 0
        // stops it altogether.
        motion.linear *= linearFactor / (1 + body.drag * kStep);
        motion.angular *= angularFactor / (1 + body.angularDrag * kStep);
        motion.angular = MoveTowards(Vec3{}, motion.angular, kMostSpin);
    }
    // Bullet's body has a single friction value, so the first solid speaks for all of them.
    if (!solids.empty()) rigid.setFriction(solids.front()->collider.friction);
    rigid.setLinearVelocity(ToBullet(motion.linear));
    rigid.setAngularVelocity(ToBullet(motion.angular));
}

void BodyProxy::EndStep() {
    if (kinematic) {
        // `AimAtTransform` has put a body that need not move to sleep, so there is nothing to
        // update.
        if (!rigid.isActive()) return;
        MoveTo(shown);
        PlaceRigid();
        previous = pose;
        return;
    }
    // Read before the check for sleep, so that a body that dozed off in this step still hands its
    // last velocities to the component.
    body.velocity = FromBullet(rigid.getLinearVelocity());
    body.angularVelocity = FromBullet(rigid.getAngularVelocity());
    if (!IsAwake()) return;
    MoveTo(FromBullet(rigid.getWorldTransform()) * Pose{-localCenter});
    showsPresent = false;
}

void BodyProxy::Show(float blend) {
    // A body at rest is written once and then left alone, unless a body above it may carry its
    // transform away.
    if (body.isKinematic || (showsPresent && !carrier)) return;
    showsPresent = !IsAwake();
    if (showsPresent) previous = pose;
    Transform& transform = body.GetTransform();
    transform.SetPositionAndRotation(Lerp(previous.position, pose.position, blend),
                                     Slerp(previous.rotation, pose.rotation, blend));
    shown = Pose::Of(transform);
}

}  // namespace Engine
