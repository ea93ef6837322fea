/*
 * Answers ray, sphere and box queries against the colliders in the physics world. Each query
 * admits newcomers, searches the tree with a bounding volume, filters the candidates and then
 * tests their exact shapes. Casts run along a segment and measure hits as a fraction of it,
 * keeping the nearest; overlaps gather all that pass.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine::Physics {
namespace {

// A cast needs a finite end point, so an infinite distance is cut to this.
constexpr float kLongestCast = 10'000;

bool Passes(const ColliderProxy& proxy, const QueryFilter& filter) {
    // The caller's own function comes last, and is asked only about colliders that pass the other
    // tests.
    return (filter.includeTriggers || !proxy.isTrigger) &&
           (filter.layers & LayerBit(proxy.collider.Owner().layer)) != 0 &&
           (!filter.accept || filter.accept(proxy.collider));
}

/// Where along a cast it meets something, in 0..1.
struct Crossing {
    float fraction;
    btVector3 point;
    btVector3 normal;
};

/// Bullet's general ray test errs by centimetres on a box as large as a yard, which wheels would feel.
std::optional<Crossing> RayAgainstBox(const btVector3& from, const btVector3& to, const btCollisionObject& object) {
    const btTransform& placement = object.getWorldTransform();
    const btVector3 half = static_cast<const btBoxShape*>(object.getCollisionShape())->getHalfExtentsWithMargin();
    const btVector3 start = placement.invXform(from);
    // Multiplying from the left applies the inverse rotation, which brings the path into the box's
    // axes.
    const btVector3 path = (to - from) * placement.getBasis();
    // Narrows the stretch of the path that lies between each pair of faces. With half extent 1 and
    // a path from x -5 to 5, it enters at 0.4 and leaves at 0.6, and the normal faces back along
    // -x.
    float enter = -1;
    float leave = 1;
    int face = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(path[axis]) < 1e-9f) {
            // A path parallel to these faces is either outside them all the way or not limited by
            // them; dividing by its length here would be meaningless.
            if (std::abs(start[axis]) > half[axis]) return {};
            continue;
        }
        const float nearSide = std::copysign(half[axis], -path[axis]);
        const float reached = (nearSide - start[axis]) / path[axis];
        if (reached > enter) face = axis;
        enter = std::max(enter, reached);
        leave = std::min(leave, (-nearSide - start[axis]) / path[axis]);
    }
    // A negative entry means that the ray starts inside the box or has it behind, which is no hit.
    // As `leave` starts at 1, a box past the end fails the second test.
    if (enter < 0 || enter > leave) return {};
    return Crossing{enter, from.lerp(to, enter),
                    placement.getBasis().getColumn(face) * std::copysign(1.0f, -path[face])};
}

btTransform At(const btVector3& position) {
    return btTransform(btMatrix3x3::getIdentity(), position);
}

std::optional<Crossing> RayAgainst(const btVector3& from, const btVector3& to, const btCollisionObject& object) {
    if (object.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE) return RayAgainstBox(from, to, object);
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    btCollisionWorld::rayTestSingle(At(from), At(to), const_cast<btCollisionObject*>(&object),
                                    object.getCollisionShape(), object.getWorldTransform(), result);
    // A ray that starts in contact does not hit that collider, so it cannot hide what lies further
    // along.
    if (!result.hasHit() || result.m_closestHitFraction <= 0) return {};
    return Crossing{result.m_closestHitFraction, result.m_hitPointWorld, result.m_hitNormalWorld};
}

std::optional<Crossing> SphereAgainst(const btVector3& from, const btVector3& to, float radius,
                                      const btCollisionObject& object) {
    const btSphereShape sphere(radius);
    btCollisionWorld::ClosestConvexResultCallback result(from, to);
    btCollisionWorld::objectQuerySingle(&sphere, At(from), At(to), const_cast<btCollisionObject*>(&object),
                                        object.getCollisionShape(), object.getWorldTransform(), result, 0);
    // As with rays, what the sphere already touches at the start is left out.
    if (!result.hasHit() || result.m_closestHitFraction <= 0) return {};
    return Crossing{result.m_closestHitFraction, result.m_hitPointWorld, result.m_hitNormalWorld};
}

std::vector<Collider*> Overlapping(btCollisionShape& shape, const Pose& pose, const QueryFilter& filter) {
    auto& world = PhysicsWorld::Get();
    // Has to precede the search, which would otherwise miss colliders that are not yet admitted.
    world.AdmitNewcomers();
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(ToBullet(pose));
    btVector3 low;
    btVector3 high;
    shape.getAabb(probe.getWorldTransform(), low, high);

    std::vector<Collider*> found;
    world.ForEachNear(btDbvtVolume::FromMM(low, high), [&](const ColliderProxy& proxy) {
        // The bounds of a turned shape are larger than the shape itself, so being near is not yet
        // an overlap.
        if (Passes(proxy, filter) && world.Overlap(probe, proxy.object)) found.push_back(&proxy.collider);
    });
    // The tree's order depends on how it is laid out; by id, the collider that went live first
    // comes first.
    std::ranges::sort(found, {}, [](const Collider* collider) { return ColliderProxy::Of(*collider)->id; });
    return found;
}

}  // namespace

std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                  const QueryFilter& filter) {
    // A radius of zero selects the ray tests.
    return SphereCast(origin, 0, direction, maxDistance, filter);
}

std::optional<RaycastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                                     const QueryFilter& filter) {
    const float length = std::min(maxDistance, kLongestCast);
    const Vec3 heading = Normalized(direction);
    if (length <= 0 || heading == Vec3{}) return {};
    const std::array<btVector3, 2> ends{ToBullet(origin), ToBullet(origin + heading * length)};
    auto bounds = btDbvtVolume::FromPoints(ends.data(), ends.size());
    // Without this, a thick cast would miss colliders that lie beside its centre line.
    bounds.Expand(ToBullet(Vec3{radius}));

    auto& world = PhysicsWorld::Get();
    world.AdmitNewcomers();
    std::optional<RaycastHit> nearest;
    world.ForEachNear(bounds, [&](const ColliderProxy& proxy) {
        if (!Passes(proxy, filter)) return;
        const auto hit = radius > 0 ? SphereAgainst(ends[0], ends[1], radius, proxy.object)
                                    : RayAgainst(ends[0], ends[1], proxy.object);
        // A fraction of 0.25 on a cast of 40 is a distance of 10. At equal distances the first one
        // found stays.
        if (!hit || (nearest && nearest->distance <= hit->fraction * length)) return;
        nearest = {proxy.collider, FromBullet(hit->point), Normalized(FromBullet(hit->normal)), hit->fraction * length};
    });
    return nearest;
}

std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& size, const Quat& rotation,
                                  const QueryFilter& filter) {
    // Bullet takes half extents, while `size` is the full width.
    btBoxShape box(ToBullet(size / 2.0f));
    return Overlapping(box, {center, rotation}, filter);
}

void IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    // A collider paired with itself is left alone.
    if (&a != &b) ColliderProxy::SetIgnored(a, b, ignore);
}

}  // namespace Engine::Physics
