/*
 * Mirrors a live collider into Bullet as a collision object, a shape and a leaf in the world's
 * tree, joined either to a body or to the simulation by itself. `Sync` compares the component with
 * what was last built and does nothing, follows the transform or rebuilds. Rebuilding and
 * following both set the pose through `Place`, which keeps the object and its leaf together.
 * `Withdraw` undoes a build and has to run before the next one, because it reads the old leaf,
 * body and trigger flag.
 */
#include "engine/physics/ColliderProxy.h"

#include <utility>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SurfaceShape.h"

namespace Engine {
namespace {

constexpr float kHullMargin = 0.01f;
// A full width, not half of one: a box of size zero still gets half extents of 0.001.
constexpr float kLeastSize = 0.002f;

}  // namespace

ColliderProxy::ColliderProxy(PhysicsWorld& physics, Collider& component, std::uint64_t serial)
    : collider(component), id(serial), world(physics), transform(component.GetTransform()) {
    collider.proxy = this;
    object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    object.forceActivationState(ISLAND_SLEEPING);
}

ColliderProxy::~ColliderProxy() {
    Withdraw();
    collider.proxy = nullptr;
}

void ColliderProxy::SetIgnored(Collider& a, Collider& b, bool ignore) {
    // Both lists are written, so that `Ignores` gives the same answer from either side. Erasing
    // first keeps a repeated call from adding a duplicate, and clears out references that have
    // died.
    for (const auto& [own, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        std::erase_if(own->ignored, [other = other](const Collider* each) { return !each || each == other; });
        if (ignore) own->ignored.emplace_back(other);
        if (!own->proxy) continue;
        own->proxy->changed = true;
        if (own->proxy->body) own->proxy->body->Dismantle();  // Drops the contacts that it has.
    }
}

bool ColliderProxy::Ignores(const ColliderProxy& other) const {
    return std::ranges::any_of(collider.ignored, [&](const Collider* each) { return each == &other.collider; });
}

void ColliderProxy::Sync(bool rebind) {
    const bool moved = std::exchange(version, transform.Version()) != version;
    const bool reshaped = !built || collider.isTrigger != isTrigger || collider.Shape() != described;
    // Set before the early return, since a change of friction alone counts neither as movement nor
    // as a new shape.
    object.setFriction(collider.friction);
    if (!moved && !reshaped && !rebind) return;

    // Relative to the scale's length: at a scale of 1 on each axis, differences up to about
    // 0.00017 do not cause a rebuild.
    const bool rescaled = glm::distance(transform.Scale(), scale) > 1e-4f * glm::length(scale);
    if (reshaped || rescaled || BodyProxy::Of(collider.AttachedBody()) != body) {
        Rebuild();
    } else if (shape) {
        // Without a shape there is no leaf or placement to update.
        Follow();
    }
}

void ColliderProxy::Withdraw() {
    built = false;
    if (!leaf) return;
    // Bodies resting on this one would otherwise sleep on in mid-air. It has to happen while the
    // leaf still exists, as its volume tells where to look.
    if (!isTrigger) WakeNeighbours();
    if (body) std::exchange(body, nullptr)->Remove(*this);
    // Only a solid without a body was ever added to the simulation; triggers and parts of bodies
    // have no handle.
    if (object.getBroadphaseHandle()) world.Simulation().removeCollisionObject(&object);
    world.Tree().remove(std::exchange(leaf, nullptr));
}

void ColliderProxy::Rebuild() {
    Withdraw();
    // Set even if no shape results, so that an empty mesh is not tried again at every `Sync`.
    built = true;
    described = collider.Shape();
    isTrigger = collider.isTrigger;
    scale = transform.Scale();
    BodyProxy* owner = BodyProxy::Of(collider.AttachedBody());
    const bool mustBeConvex =
        described.kind == ColliderShape::Kind::Mesh && (owner || isTrigger) && IsUsable(described.mesh);
    shape = mustBeConvex ? MakeHull() : MakeShape();
    if (!shape) return;

    shape->setUserPointer(this);
    object.setCollisionShape(shape.get());
    body = owner;
    if (body) {
        poseInBody = FindPoseInBody();
        body->Add(*this);
    }
    Place(body ? body->pose * poseInBody : Pose{transform.PointToWorld(described.center), transform.Rotation()});
    if (body || isTrigger) return;
    // The mask leaves out static objects, so that pieces of scenery make no pairs with each other.
    world.Simulation().addCollisionObject(&object, btBroadphaseProxy::StaticFilter, ~btBroadphaseProxy::StaticFilter);
    WakeNeighbours();
}

std::unique_ptr<btCollisionShape> ColliderProxy::MakeShape() {
    // A mirrored scale must not give negative extents: size 4 at scale -0.5 has half extent 1.
    const Vec3 stretch = glm::abs(scale);
    const Vec3 half = glm::max(glm::abs(described.size) * stretch, kLeastSize) / 2.0f;
    switch (described.kind) {
        case ColliderShape::Kind::Box: return std::make_unique<btBoxShape>(ToBullet(half));
        case ColliderShape::Kind::Sphere: return std::make_unique<btSphereShape>(std::max({half.x, half.y, half.z}));
        case ColliderShape::Kind::Capsule: {
            const float radius = std::max(half.x, half.z);
            // Bullet counts a capsule's height between the centres of its caps: half extents of
            // 0.5, 1, 0.5 give radius 0.5 and height 1. One shorter than its own width becomes a
            // sphere.
            return std::make_unique<btCapsuleShape>(radius, 2 * std::max(half.y - radius, 0.0f));
        }
        case ColliderShape::Kind::Mesh: return IsUsable(described.mesh) ? MakeSurface() : nullptr;
    }
    return nullptr;
}

std::unique_ptr<btCollisionShape> ColliderProxy::MakeHull() const {
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds, which `recalcLocalAabb` then works out once for all the
    // points.
    for (const Vec3& vertex : described.mesh->vertices) hull->addPoint(ToBullet(vertex * scale), false);
    hull->optimizeConvexHull();
    hull->setMargin(kHullMargin);
    hull->recalcLocalAabb();
    return hull;
}

std::unique_ptr<btCollisionShape> ColliderProxy::MakeSurface() {
    auto* meshCollider = dynamic_cast<MeshCollider*>(&collider);
    // Nothing is ready if the mesh or scale differs from what was prepared; the surface is then
    // made here, while the caller waits.
    std::shared_ptr<SurfaceShape> made = meshCollider ? meshCollider->TakePrepared(described.mesh, scale) : nullptr;
    if (!made) made = SurfaceShape::Make(*described.mesh, scale);
    // Bullet's mesh shape refers to its triangles without owning them, so the proxy keeps them for
    // as long as the shape.
    triangles = std::move(made->triangles);
    seams = std::move(made->seams);
    return std::move(made->shape);
}

/// From the local placements, which hold still while the body moves and lose no digits far from the origin.
Pose ColliderProxy::FindPoseInBody() const {
    const Transform& top = body->body.GetTransform();
    Pose local{described.center};
    // Climbs to the body's object, which must be this one or an ancestor. A centre at x 1, on a
    // child with scale 2 at x 3, lies at 5; a body scale of 10 then makes it 50, since the body's
    // pose carries no scale.
    for (const Transform* link = &transform; link != &top; link = link->Parent()) {
        local.position *= link->LocalScale();
        local = Pose{link->LocalPosition(), link->LocalRotation()} * local;
    }
    local.position *= top.Scale();
    return local;
}

void ColliderProxy::Follow() {
    if (body) {
        const Pose wanted = FindPoseInBody();
        if (wanted.IsNear(poseInBody)) return;
        poseInBody = wanted;
        body->MovePart(*this);
        Place(body->pose * poseInBody);
    } else {
        const Pose wanted{transform.PointToWorld(described.center), transform.Rotation()};
        if (wanted.IsNear(pose)) return;
        // A move made while `stepped` is unset does not count, so placing scenery during setup
        // does not make it a mover.
        hasMoved = stepped;
        // Wakes what lay against the old place; the call at the end does the same for the new one.
        if (!isTrigger) WakeNeighbours();
        Place(wanted);
        if (!isTrigger) world.Simulation().updateSingleAabb(&object);
    }
    if (!isTrigger) WakeNeighbours();
}

void ColliderProxy::Place(const Pose& value) {
    pose = value;
    changed = true;
    object.setWorldTransform(ToBullet(pose));
    btVector3 low;
    btVector3 high;
    shape->getAabb(object.getWorldTransform(), low, high);
    auto bounds = btDbvtVolume::FromMM(low, high);
    if (leaf) {
        world.Tree().update(leaf, bounds);
    } else {
        leaf = world.Tree().insert(bounds, this);
    }
}

void ColliderProxy::WakeNeighbours() const {
    btDbvtVolume reach = leaf->volume;
    // Reaches a little past the bounds, to find bodies that rest close by without overlapping
    // them.
    reach.Expand({0.1f, 0.1f, 0.1f});
    world.ForEachNear(reach, [](const ColliderProxy& near) {
        if (near.body) near.body->WakeUp();
    });
}

}  // namespace Engine
