#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/physics/ColliderProxy.h"
#include "engine/physics/Collision.h"

namespace Engine {

/// Remembers which colliders touch, and tells their components when that begins and ends.
class ContactTracker {
public:
    /// Notes the solids that touch. Call it after each of Bullet's steps.
    void FindCollisions(btDispatcher& dispatcher);
    /// Whether the collider can set off a trigger that does not move itself: whether it has a body or has been moved.
    static bool Moves(const ColliderProxy& collider) { return collider.body || collider.hasMoved; }
    /// Notes what is inside a trigger that moves.
    void FindOverlaps(PhysicsWorld& world, const ColliderProxy& trigger);
    /// Notes the triggers that do not move which a collider that moves is inside; of a trigger that moves, only those
    /// older than it, as its own search weighs the rest. Only what moves can set those off, so they may be found from
    /// what moves rather than from all that lies near them.
    void FindStillTriggersAround(PhysicsWorld& world, const ColliderProxy& mover);
    /// Notes the same pairs from the other side: what moves inside a trigger that does not; of the triggers that move,
    /// only those newer than it, as their own searches weigh the rest.
    void FindMoversInside(PhysicsWorld& world, const ColliderProxy& stillTrigger);
    /// Ends the step by running the hooks, exits first. They may do anything to the scene.
    void Report();
    /// Ends the collider's contacts now, while the other sides can still be told who left.
    void Forget(const Collider& collider);

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    struct Side {
        Ref<Collider> collider;
        Ref<RigidBody> body;
    };
    struct Touch {
        std::array<Side, 2> sides;
        bool isOverlap = false;
        long lastStep = 0;
        bool reported = false;
        std::vector<ContactPoint> contacts;  ///< As the first side sees them.
        Vec3 relativeVelocity;
    };

    void Consider(PhysicsWorld& world, const ColliderProxy& trigger, const ColliderProxy& other);
    Touch& Note(const ColliderProxy& a, const ColliderProxy& b, bool isOverlap);
    void NoteCollision(const btPersistentManifold& manifold, const btManifoldPoint& point);
    bool HasEnded(const Key& key, const Touch& touch) const;
    static void Tell(const Touch& touch, bool began);

    std::map<Key, Touch> touches;
    long step = 0;
};

}  // namespace Engine
