#pragma once

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Pose.h"
#include "engine/physics/RigidBody.h"

namespace Engine {

class PhysicsWorld;
class WheelCollider;
struct ColliderProxy;

/// What the physics world keeps for a live rigid body. Between steps the component has the say on velocities and this
/// on the pose; Bullet's body, whose origin is the centre of mass, gets both for the length of a step.
struct BodyProxy {
    BodyProxy(PhysicsWorld& physics, RigidBody& component);
    BodyProxy(const BodyProxy&) = delete;
    BodyProxy& operator=(const BodyProxy&) = delete;
    ~BodyProxy();

    static BodyProxy* Of(const RigidBody* component) { return component ? component->proxy : nullptr; }
    /// Null for a collider without a body.
    static BodyProxy* Of(const btCollisionObject& object) { return static_cast<BodyProxy*>(object.getUserPointer()); }

    void Add(ColliderProxy& collider);
    void Remove(ColliderProxy& collider);
    void MovePart(const ColliderProxy& collider);
    /// Takes the body out of the simulation, contacts and all, until the next `Assemble`.
    void Dismantle();

    /// Teleports the body if its transform has been written to.
    void ObeyTransform();
    /// Catches up with the component's fields and colliders.
    void Assemble();

    // One step, in order. Wheels act between the first two.
    void BeginStep();
    void Submit();
    void EndStep();
    /// Puts the transform that far from the pose before the last step to the present one.
    void Show(float blend);

    void WakeUp() { rigid.activate(); }
    bool IsAwake() const { return !kinematic && rigid.isActive(); }
    Vec3 CenterOfMass() const { return pose * localCenter; }
    glm::mat3 InverseInertia() const;

    /// A motion of the body.
    struct Twist {
        Vec3 linear;
        Vec3 angular;
    };
    Vec3 VelocityAt(const Twist& twist, const Vec3& point) const {
        return twist.linear + glm::cross(twist.angular, point - CenterOfMass());
    }

    RigidBody& body;
    btRigidBody rigid;
    Pose pose;
    Vec3 localCenter;
    bool kinematic = false;
    Twist arriving;  ///< As the step begins; for a kinematic body, what takes it to its transform.
    Twist motion;    ///< With gravity and the wheels' work added.
    std::vector<ColliderProxy*> colliders;
    std::vector<ColliderProxy*> solids;  ///< In the order of the combined shape's parts.
    std::vector<WheelCollider*> wheels;  ///< Gathered for each step.
    Ref<RigidBody> carrier;              ///< The nearest body above this one.

private:
    void Weigh();
    void MoveTo(const Pose& value);
    void PlaceRigid();
    void AimAtTransform();
    btTransform PartTransform(const ColliderProxy& collider) const;

    PhysicsWorld& world;
    std::unique_ptr<btCompoundShape> shape;
    std::optional<Vec3> givenCenter;
    float mass = 0;
    Vec3 inertia{1};
    Pose previous;
    Pose shown;  ///< Where the transform was last seen or put.
    std::uint32_t shownVersion = 0;
    bool showsPresent = true;
};

}  // namespace Engine
