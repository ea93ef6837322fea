#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Service.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/JointProxy.h"

namespace Engine {

/// The run's simulation. Components join it while they are live, and it reads their fields at every step.
class PhysicsWorld {
public:
    static PhysicsWorld& Get() { return Service<PhysicsWorld>(); }

    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    void Add(Collider& collider);
    void Add(RigidBody& body);
    void Add(ConfigurableJoint& joint);
    void Add(WheelCollider& wheel);
    void Remove(Collider& collider);
    void Remove(RigidBody& body);
    void Remove(ConfigurableJoint& joint);
    void Remove(WheelCollider& wheel);

    /// Gives shapes to the colliders that have appeared since the last step, ahead of a query.
    void AdmitNewcomers();

    /// Visits the colliders whose bounds meet these. `visit` must not add or remove any.
    void ForEachNear(const btDbvtVolume& bounds, const std::function<void(const ColliderProxy&)>& visit) const;
    bool Overlap(const btCollisionObject& a, const btCollisionObject& b);

    btDiscreteDynamicsWorld& Simulation();
    /// The bounds of every collider, triggers and the parts of bodies included.
    btDbvt& Tree() { return tree; }
    ContactTracker& Contacts() { return contacts; }

private:
    struct Bullet;

    /// Two bodies that do not collide, because they are tied or nested or have not come apart since.
    struct Companions {
        BodyProxy* a;
        BodyProxy* b;
        bool bound;
    };

    void Step();
    void Sync();
    void UpdateCompanions();
    void Bind(BodyProxy& a, BodyProxy& b);
    static void SetColliding(const Companions& pair, bool colliding);
    void Simulate();
    void CheckTriggers();
    void ShowBodies(float blend);

    std::unique_ptr<Bullet> bullet;
    btDbvt tree;
    ContactTracker contacts;
    std::vector<std::unique_ptr<ColliderProxy>> colliders;  ///< By age. One that leaves is null until the next `Sync`.
    std::vector<std::uint64_t> colliderIds;                 ///< In step with `colliders`.
    std::vector<std::unique_ptr<BodyProxy>> bodies;
    std::vector<std::unique_ptr<JointProxy>> joints;
    std::vector<WheelCollider*> wheels;
    std::vector<Companions> companions;
    std::uint64_t lastId = 0;
    bool hasNewcomers = false;
    bool hasNewBodies = false;
};

}  // namespace Engine
