#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <vector>

#include "engine/core/Maths.h"
#include "engine/scene/Component.h"

namespace Engine {

class RigidBody;
struct ColliderProxy;
struct SurfaceShape;

/// Triangles to collide with, three indices each. Both of their sides are solid.
struct CollisionMesh {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
};

/// What a collider looks like in its object's space.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };

    Kind kind = Kind::Box;
    Vec3 center;
    Vec3 size;
    const CollisionMesh* mesh = nullptr;

    bool operator==(const ColliderShape&) const = default;
};

/// A solid or a trigger volume. It follows its transform, scale included, and belongs to the nearest rigid body on its
/// object or above; without one nothing can push it. Fields may change at any time and count from the next step.
///
/// A trigger reports any other collider, triggers included, provided that one of the two has a body or has been moved
/// since it appeared: the ground under a zone never sets it off. Colliders of one body or one object do not meet. When
/// a collider is switched off or destroyed, whatever it touched hears of the exit.
class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 center;
    float friction = 0.6f;  ///< A contact takes the product of its two colliders' values. Tyres have their own grip.

    RigidBody* AttachedBody() const;
    virtual ColliderShape Shape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend struct ColliderProxy;

    std::vector<Ref<Collider>> ignored;
    ColliderProxy* proxy = nullptr;  ///< Owned by the physics world, while this is live.
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};

    ColliderShape Shape() const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    ColliderShape Shape() const override;
};

/// Stands along its object's Y axis.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;  ///< From tip to tip.

    ColliderShape Shape() const override;
};

/// A hollow surface, for ground and scenery. It becomes its convex hull when it is a trigger or belongs to a body.
class MeshCollider : public Collider {
public:
    std::shared_ptr<const CollisionMesh> mesh;

    /// A surface as large as a level's ground starts to take Bullet's form on another thread at once, to be ready by
    /// the time that the first step or query needs it, while the rest of the level is built. Not one that is already
    /// a trigger or part of a body, which becomes a hull.
    void SetMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices);
    ColliderShape Shape() const override;

private:
    friend struct ColliderProxy;

    struct Prepared {
        std::shared_ptr<const CollisionMesh> mesh;
        Vec3 scale;
        std::future<std::shared_ptr<SurfaceShape>> shape;
    };

    /// What `SetMesh` has made ready for this mesh at this scale, if anything; once. A surface made for another is
    /// left to finish by itself.
    std::shared_ptr<SurfaceShape> TakePrepared(const CollisionMesh* wanted, const Vec3& scale);

    Prepared prepared;
};

}  // namespace Engine
