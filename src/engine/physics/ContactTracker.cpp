/*
 * Turns Bullet's contact points and the overlaps of triggers into one entry for each touching
 * pair, and tells the objects on both sides when it begins and ends. The searches stamp an entry
 * with the current step; `Report` then compares the stamps, advances the step and runs the hooks,
 * so the searches have to come before it. An entry gathers contact points until it has been
 * reported, and afterwards only its stamp is renewed. `Forget` ends a collider's entries outside
 * that cycle.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

constexpr float kTouchingGap = 0.002f;
/// A scrape loses contact now and then. It has ended only after this many steps without any.
constexpr long kStepsToPart = 15;

const ColliderProxy* PartOf(const btCollisionObject& object, int index) {
    const BodyProxy* body = BodyProxy::Of(object);
    if (!body) return ColliderProxy::Of(*object.getCollisionShape());
    // The index picks the part of a combined shape, and one out of range yields null, which drops
    // the point. For a collider without a body the index is not needed.
    return HasIndex(body->solids, index) ? body->solids[index] : nullptr;
}

Vec3 VelocityAt(const ColliderProxy& collider, const Vec3& point) {
    // A collider without a body counts as still, even if its transform is being moved.
    return collider.body ? collider.body->VelocityAt(collider.body->arriving, point) : Vec3{};
}

bool CanSetOff(const ColliderProxy& a, const ColliderProxy& b) {
    const bool eitherMoves = ContactTracker::Moves(a) || ContactTracker::Moves(b);
    const bool sameOwner = (a.body && a.body == b.body) || &a.collider.Owner() == &b.collider.Owner();
    // Asking one side is enough, because `SetIgnored` writes both lists.
    return eitherMoves && !sameOwner && !a.Ignores(b);
}

bool StillLivesAs(const Collider* collider, std::uint64_t id) {
    const ColliderProxy* proxy = collider ? ColliderProxy::Of(*collider) : nullptr;
    // A collider that was switched off and on again has a new id, so it does not pass for the one
    // in an old entry.
    return proxy && proxy->id == id;
}

}  // namespace

ContactTracker::Touch& ContactTracker::Note(const ColliderProxy& a, const ColliderProxy& b, bool isOverlap) {
    // The lower id comes first, whichever way round the pair is given: 7 and 3 share the key (3,
    // 7), and 3 is the first side.
    const auto [entry, isNew] = touches.try_emplace(std::minmax(a.id, b.id));
    Touch& touch = entry->second;
    if (isNew) {
        const auto sideOf = [](const ColliderProxy& each) {
            return Side{each.collider, each.body ? &each.body->body : nullptr};
        };
        touch.sides = {sideOf(a.id < b.id ? a : b), sideOf(a.id < b.id ? b : a)};
        touch.isOverlap = isOverlap;
    }
    // When a solid turns into a trigger or back, the old kind of contact runs out first.
    if (touch.isOverlap == isOverlap) touch.lastStep = step;
    return touch;
}

void ContactTracker::FindCollisions(btDispatcher& dispatcher) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // Bullet also keeps points between shapes that are still apart. One counts if the gap
            // is under 2 mm, or if it has pushed, as the two may have bounced apart by now.
            if (point.getDistance() < kTouchingGap || point.getAppliedImpulse() > 0) NoteCollision(manifold, point);
        }
    }
}

void ContactTracker::NoteCollision(const btPersistentManifold& manifold, const btManifoldPoint& point) {
    const ColliderProxy* a = PartOf(*manifold.getBody0(), point.m_index0);
    const ColliderProxy* b = PartOf(*manifold.getBody1(), point.m_index1);
    if (!a || !b) return;
    Touch& touch = Note(*a, *b, false);
    if (touch.reported) return;
    // Bullet's normal points from its second body towards its first. The sign turns it towards the
    // side with the lower id: if a is 7 and b is 3, b is the first side and the normal is flipped.
    const float towardsFirst = a->id < b->id ? 1 : -1;
    const Vec3 where = FromBullet(point.getPositionWorldOnB());
    // Taken with the first point only, so that later steps before the report cannot replace the
    // speed of the impact.
    if (touch.contacts.empty()) touch.relativeVelocity = (VelocityAt(*b, where) - VelocityAt(*a, where)) * towardsFirst;
    touch.contacts.push_back({where, FromBullet(point.m_normalWorldOnB) * towardsFirst});
}

// Two triggers are weighed by the older one's search when it moves, and otherwise by the search between the one that
// holds still and the newer one, from whichever side `PhysicsWorld::CheckTriggers` searches.
void ContactTracker::FindOverlaps(PhysicsWorld& world, const ColliderProxy& trigger) {
    world.ForEachNear(trigger.leaf->volume, [&](const ColliderProxy& other) {
        // When triggers 3 and 7 both move, the search of 3 weighs the pair and that of 7 skips it.
        // The equality also keeps a trigger from finding itself.
        if (!(other.isTrigger && other.id <= trigger.id)) Consider(world, trigger, other);
    });
}

void ContactTracker::FindStillTriggersAround(PhysicsWorld& world, const ColliderProxy& mover) {
    world.ForEachNear(mover.leaf->volume, [&](const ColliderProxy& trigger) {
        // A moving trigger 7 is weighed here against a still 3, which its own search leaves out. A
        // moving 3 is not weighed against a still 7, which its own search has covered.
        if (!trigger.isTrigger || Moves(trigger) || (mover.isTrigger && mover.id <= trigger.id)) return;
        Consider(world, trigger, mover);
    });
}

void ContactTracker::FindMoversInside(PhysicsWorld& world, const ColliderProxy& stillTrigger) {
    world.ForEachNear(stillTrigger.leaf->volume, [&](const ColliderProxy& mover) {
        // The same condition with the roles swapped, so the choice of side to search does not
        // alter which pairs are weighed.
        if (!Moves(mover) || (mover.isTrigger && mover.id <= stillTrigger.id)) return;
        Consider(world, stillTrigger, mover);
    });
}

void ContactTracker::Consider(PhysicsWorld& world, const ColliderProxy& trigger, const ColliderProxy& other) {
    if (!CanSetOff(trigger, other)) return;
    // The exact test is needed only if one of the two has changed. Otherwise the last answer still
    // holds, and an existing entry stands for it.
    const bool overlaps = trigger.changed || other.changed ? world.Overlap(trigger.object, other.object)
                                                           : touches.contains(std::minmax(trigger.id, other.id));
    if (overlaps) Note(trigger, other, true);
}

bool ContactTracker::HasEnded(const Key& key, const Touch& touch) const {
    if (touch.lastStep == step) return false;
    // An overlap ends at the first step that does not renew it. A solid contact last seen at step
    // 100 is still held at 115 and ends at 116, or sooner if either collider has gone.
    return touch.isOverlap || step - touch.lastStep > kStepsToPart ||
           !StillLivesAs(touch.sides[0].collider, key.first) || !StillLivesAs(touch.sides[1].collider, key.second);
}

void ContactTracker::Report() {
    std::vector<Key> ended;
    std::vector<Key> begun;
    // Only keys are gathered here, because the hooks may change the map and must not run while it
    // is being walked.
    for (const auto& [key, touch] : touches) {
        if (!touch.reported) {
            begun.push_back(key);
        } else if (HasEnded(key, touch)) {
            ended.push_back(key);
        }
    }
    // Has to follow the comparison above; any sooner, and overlaps noted in this very step would
    // look ended.
    ++step;

    // A hook may destroy colliders and so end other contacts, which is why each is looked up again.
    for (const Key& key : ended) {
        // Taken out of the map before the hooks run, so that a collider destroyed by one of them
        // does not cause a second exit.
        if (const auto entry = touches.extract(key)) Tell(entry.mapped(), false);
    }
    for (const Key& key : begun) {
        auto entry = touches.extract(key);
        if (!entry) continue;
        Touch& touch = entry.mapped();
        // A pair that lost a side before anyone heard of it is dropped, with neither an entry nor
        // an exit.
        if (!StillLivesAs(touch.sides[0].collider, key.first) || !StillLivesAs(touch.sides[1].collider, key.second))
            continue;
        touch.reported = true;
        // The entry goes back before the hooks run, so that `Forget` can find it and tell of the
        // exit. The hooks may thus erase it, and are given a copy.
        const Touch told = touch;
        touches.insert(std::move(entry));
        Tell(told, true);
    }
}

void ContactTracker::Forget(const Collider& collider) {
    std::vector<Touch> ended;
    std::erase_if(touches, [&](const auto& entry) {
        const Touch& touch = entry.second;
        if (touch.sides[0].collider != &collider && touch.sides[1].collider != &collider) return false;
        // Only contacts whose start was told get an exit. They are told after the erasing, since
        // the hooks may come back here and change the map.
        if (touch.reported) ended.push_back(touch);
        return true;
    });
    for (const Touch& touch : ended) Tell(touch, false);
}

void ContactTracker::Tell(const Touch& touch, bool began) {
    for (const int index : {0, 1}) {
        const Side& own = touch.sides[index];
        const Side& other = touch.sides[1 - index];
        // Values are stored as the first side sees them: a relative velocity of (0, -5, 0) reaches
        // the second side as (0, 5, 0), and normals turn likewise.
        const float sign = index == 0 ? 1 : -1;
        Collision collision{other.collider, other.body, {}, touch.relativeVelocity * sign};
        if (began) collision.contacts = touch.contacts;
        for (ContactPoint& contact : collision.contacts) contact.normal *= sign;

        const auto tell = [&](SceneObject* listener) {
            // Checked anew for each listener, as an earlier hook may have switched it off or
            // destroyed the other collider.
            if (!listener || !listener->IsActiveInHierarchy() || !other.collider) return;
            if (touch.isOverlap) {
                (began ? ContactHooks::ColliderEntered : ContactHooks::ColliderExited)(*listener, *other.collider);
            } else {
                (began ? ContactHooks::CollisionBegan : ContactHooks::CollisionEnded)(*listener, collision);
            }
        };
        SceneObject* object = own.collider ? &own.collider->Owner() : nullptr;
        tell(object);
        // A body on a parent object hears of it too; one on the collider's own object is not told
        // twice.
        if (own.body && &own.body->Owner() != object) tell(&own.body->Owner());
    }
}

}  // namespace Engine
