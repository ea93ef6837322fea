#pragma once

#include <cstdint>
#include <memory>

#include <btBulletCollisionCommon.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Pose.h"

namespace Engine {

class PhysicsWorld;
struct BodyProxy;

/// What the physics world keeps for a live collider. Its collision object serves triggers and queries; a solid also
/// takes part in the simulation, by itself if it has no body and as a part of the body's shape if it has.
struct ColliderProxy {
    ColliderProxy(PhysicsWorld& physics, Collider& component, std::uint64_t serial);
    ColliderProxy(const ColliderProxy&) = delete;
    ColliderProxy& operator=(const ColliderProxy&) = delete;
    ~ColliderProxy();

    /// Null unless the collider is live.
    static ColliderProxy* Of(const Collider& collider) { return collider.proxy; }
    /// Null for a body's combined shape.
    static ColliderProxy* Of(const btCollisionShape& part) {
        return static_cast<ColliderProxy*>(part.getUserPointer());
    }

    static void SetIgnored(Collider& a, Collider& b, bool ignore);
    bool Ignores(const ColliderProxy& other) const;

    /// Catches up with the component's fields and transform. With `rebind`, looks for its body even if nothing moved.
    void Sync(bool rebind);
    void Place(const Pose& value);
    /// Leaves the simulation and its body, until the next `Sync`.
    void Withdraw();

    Collider& collider;
    const std::uint64_t id;  ///< Grows with every collider that goes live.
    BodyProxy* body = nullptr;
    btCollisionObject object;
    btDbvtNode* leaf = nullptr;
    Pose poseInBody;
    bool isTrigger = false;
    bool changed = true;  ///< Since triggers were last checked.
    bool stepped = false;
    bool hasMoved = false;

private:
    void Rebuild();
    std::unique_ptr<btCollisionShape> MakeShape();
    std::unique_ptr<btCollisionShape> MakeHull() const;
    std::unique_ptr<btCollisionShape> MakeSurface();
    Pose FindPoseInBody() const;
    void Follow();
    void WakeNeighbours() const;

    PhysicsWorld& world;
    const Transform& transform;
    std::uint32_t version = 0;
    ColliderShape described;
    Vec3 scale;
    Pose pose;
    bool built = false;
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btTriangleInfoMap> seams;
    std::unique_ptr<btCollisionShape> shape;  ///< Null for a mesh collider without triangles.
};

}  // namespace Engine
