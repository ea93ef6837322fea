#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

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
    return {ColliderShape::Kind::Sphere, center, Vec3{2 * radius}};
}

ColliderShape CapsuleCollider::Shape() const {
    return {ColliderShape::Kind::Capsule, center, {2 * radius, height, 2 * radius}};
}

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices) {
    mesh = std::make_shared<CollisionMesh>(CollisionMesh{std::move(vertices), std::move(indices)});
}

ColliderShape MeshCollider::Shape() const {
    return {ColliderShape::Kind::Mesh, center, {}, mesh.get()};
}

}  // namespace Engine
