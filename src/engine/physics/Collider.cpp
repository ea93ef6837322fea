/*
 * Connects collider components to the physics world: they join it when enabled, leave it when
 * disabled, and describe their form as a `ColliderShape`. A large mesh can have its surface built
 * on another thread as soon as it is set, to be collected later by `TakePrepared`.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SurfaceShape.h"

namespace Engine {

// Begins with the collider's own object and passes over disabled bodies, so a collider may belong
// to one further up.
RigidBody* Collider::AttachedBody() const {
    for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
        auto* body = object->GetComponent<RigidBody>();
        if (body && body->IsEnabled()) return body;
    }
    return nullptr;
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

void Collider::OnDestroy() {
    PhysicsWorld::Get().Contacts().Forget(*this);
}

ColliderShape BoxCollider::Shape() const {
    return {ColliderShape::Kind::Box, center, size};
}

ColliderShape SphereCollider::Shape() const {
    // Sizes are full extents, so a radius of 0.5 gives 1 on each axis.
    return {ColliderShape::Kind::Sphere, center, Vec3{2 * radius}};
}

ColliderShape CapsuleCollider::Shape() const {
    return {ColliderShape::Kind::Capsule, center, {2 * radius, height, 2 * radius}};
}

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices) {
    constexpr std::size_t kTrianglesWorthAThread = 4096;
    mesh = std::make_shared<CollisionMesh>(CollisionMesh{std::move(vertices), std::move(indices)});
    // Dropping a surface that is still being built waits for its thread, as futures from
    // `std::async` do.
    prepared = {};
    if (mesh->indices.size() / 3 < kTrianglesWorthAThread || !IsUsable(mesh.get())) return;
    if (isTrigger || AttachedBody()) return;  // Either makes it a hull instead.
    const Vec3 scale = GetTransform().Scale();
    try {
        // The thread shares ownership of the mesh, which therefore outlives a further `SetMesh`.
        prepared = {mesh, scale, std::async(std::launch::async, [whole = mesh, scale] {
                        return SurfaceShape::Make(*whole, scale);
                    })};
    } catch (const std::system_error& error) {
        Log::Warning("No thread to prepare a collision surface ({}): it is made when it is first needed.",
                     error.what());
    }
}

// Gives the surface away once, and waits if it is not finished. A different mesh or scale gets
// null, since the scale is built into the surface.
std::shared_ptr<SurfaceShape> MeshCollider::TakePrepared(const CollisionMesh* wanted, const Vec3& scale) {
    if (!prepared.shape.valid() || prepared.mesh.get() != wanted || prepared.scale != scale) return nullptr;
    return std::exchange(prepared, {}).shape.get();
}

ColliderShape MeshCollider::Shape() const {
    return {ColliderShape::Kind::Mesh, center, {}, mesh.get()};
}

}  // namespace Engine
