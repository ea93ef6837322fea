/*
 * Runs the simulation one step at a time and keeps the proxies that stand for live components in
 * it. Components only join or leave the lists here; shapes are made in `Sync`, which runs at the
 * start of a step or ahead of a query when something is new. A step brings bodies, joints and
 * wheels up to date, lets Bullet move the bodies in one or more substeps, writes the poses back,
 * then looks for trigger overlaps and reports contacts. Later in the frame the transforms are
 * shown again, blended between steps.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include "engine/physics/WheelSolver.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

/// A step is cut up so that no body moves further than this at once, and so passes through nothing.
constexpr float kLongestMove = 0.25f;
// Bounds the cost of a step. A body that covers 3 m in one step would need 12 substeps but gets 8,
// and so moves 0.375 m in each.
constexpr int kMostSubsteps = 8;

// Bullet asks this for each pair of parts when compound shapes meet, and false skips the pair. A
// shape without a proxy is never filtered.
bool MayCollide(const btCollisionShape* first, const btCollisionShape* second) {
    const ColliderProxy* a = ColliderProxy::Of(*first);
    const ColliderProxy* b = ColliderProxy::Of(*second);
    return !a || !b || !a->Ignores(*b);
}

/// Keeps a body that slides over a mesh from catching on the seams between its triangles. The mesh always comes second.
bool SmoothSeams(btManifoldPoint& point, const btCollisionObjectWrapper* body, int /*bodyPart*/, int /*bodyIndex*/,
                 const btCollisionObjectWrapper* mesh, int meshPart, int triangle) {
    // Bends the contact's normal by what the mesh's triangle info map holds about the edge that
    // was hit.
    btAdjustInternalEdgeContacts(point, mesh, body, meshPart, triangle,
                                 BT_TRIANGLE_CONCAVE_DOUBLE_SIDED | BT_TRIANGLE_CONVEX_DOUBLE_SIDED);
    return true;
}

class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    /// Kinematic bodies are given their velocities for a whole step, which Bullet would overwrite.
    void saveKinematicState(btScalar /*timeStep*/) override {}
};

}  // namespace

struct PhysicsWorld::Bullet {
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        // Bullet reserves both pools up front and falls back to the heap when one runs out, so
        // these bound memory and not the number of contacts.
        info.m_defaultMaxPersistentManifoldPoolSize = 1024;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
        return info;
    }

    // Each of these is handed pointers to earlier ones, so the order matters: the world is built
    // last and destroyed first.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld() : bullet(std::make_unique<Bullet>()) {
    // These three callbacks are globals of Bullet, shared by every Bullet world in the process.
    gCompoundChildShapePairCallback = MayCollide;
    gCompoundCompoundChildShapePairCallback = MayCollide;
    gContactAddedCallback = SmoothSeams;
    // Bullet adds no gravity by itself, as each body has its own `useGravity`.
    bullet->world.setGravity({0, 0, 0});
    // Bullet then refreshes the bounds of active objects only, so a sleeping one that is moved
    // needs its bounds updated explicitly.
    bullet->world.setForceUpdateAllAabbs(false);
    Runtime::AddToFrame(Stage::PhysicsStep, [this] { Step(); });
    Runtime::AddToFrame(Stage::AfterPhysics, [this] { ShowBodies(Time::PhysicsBlend()); });
}

PhysicsWorld::~PhysicsWorld() = default;

btDiscreteDynamicsWorld& PhysicsWorld::Simulation() {
    return bullet->world;
}

// Ids only grow and are appended, which keeps `colliderIds` sorted for the binary search in
// `Remove`.
void PhysicsWorld::Add(Collider& collider) {
    colliders.push_back(std::make_unique<ColliderProxy>(*this, collider, ++lastId));
    colliderIds.push_back(lastId);
    hasNewcomers = true;
}

void PhysicsWorld::Add(RigidBody& body) {
    bodies.push_back(std::make_unique<BodyProxy>(*this, body));
    // A new body may take over colliders that are already here, so the next `Sync` has to tell all
    // of them, not just the new ones.
    hasNewcomers = hasNewBodies = true;
}

void PhysicsWorld::Add(ConfigurableJoint& joint) {
    joints.push_back(std::make_unique<JointProxy>(*this, joint));
}

void PhysicsWorld::Add(WheelCollider& wheel) {
    wheels.push_back(&wheel);
}

void PhysicsWorld::Remove(Collider& collider) {
    const ColliderProxy* proxy = ColliderProxy::Of(collider);
    // Only empties the slot, so that positions still match the ids. With ids 3, 5 and 9, removing
    // 5 clears slot 1, and its id stays until `Sync` drops both.
    if (proxy) colliders[std::ranges::lower_bound(colliderIds, proxy->id) - colliderIds.begin()].reset();
}

void PhysicsWorld::Remove(RigidBody& body) {
    const BodyProxy* proxy = BodyProxy::Of(&body);
    // Joints and companions let go while the proxy is still alive, because both reach into it.
    for (const auto& joint : joints) {
        if (joint->own == proxy || joint->connected == proxy) joint->Untie();
    }
    // The surviving body's list of ignored objects would otherwise keep a pointer to the one about
    // to be destroyed.
    std::erase_if(companions, [&](const Companions& pair) {
        const bool involved = pair.a == proxy || pair.b == proxy;
        if (involved) SetColliding(pair, true);
        return involved;
    });
    std::erase_if(bodies, [&](const auto& each) { return each.get() == proxy; });
    hasNewcomers = true;  // Its colliders stand alone now.
}

void PhysicsWorld::Remove(ConfigurableJoint& joint) {
    std::erase_if(joints, [&](const auto& each) { return &each->joint == &joint; });
}

void PhysicsWorld::Remove(WheelCollider& wheel) {
    std::erase(wheels, &wheel);
}

// Costs one test when nothing is new. Otherwise it is a full `Sync`, which also takes in
// transforms that were written since the last one.
void PhysicsWorld::AdmitNewcomers() {
    if (hasNewcomers) Sync();
}

void PhysicsWorld::ForEachNear(const btDbvtVolume& bounds,
                               const std::function<void(const ColliderProxy&)>& visit) const {
    struct Visitor : btDbvt::ICollide {
        const std::function<void(const ColliderProxy&)>* action = nullptr;

        using ICollide::Process;
        // Bullet calls this for each leaf whose box meets the bounds, and a leaf's data is its
        // collider's proxy. The using declaration above keeps the other overloads from being
        // hidden.
        void Process(const btDbvtNode* leaf) override { (*action)(*static_cast<const ColliderProxy*>(leaf->data)); }
    } visitor;
    visitor.action = &visit;
    tree.collideTV(tree.m_root, bounds, visitor);
}

bool PhysicsWorld::Overlap(const btCollisionObject& a, const btCollisionObject& b) {
    struct Result : btCollisionWorld::ContactResultCallback {
        bool found = false;

        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* /*a*/, int /*partA*/,
                                 int /*indexA*/, const btCollisionObjectWrapper* /*b*/, int /*partB*/,
                                 int /*indexB*/) override {
            // Bullet may also report points that are still slightly apart, with a positive
            // distance. Touching at exactly 0 counts as overlap.
            found = found || point.getDistance() <= 0;
            return 0;
        }
    } result;
    // Bullet only reads the two.
    bullet->world.contactPairTest(const_cast<btCollisionObject*>(&a), const_cast<btCollisionObject*>(&b), result);
    return result.found;
}

void PhysicsWorld::Step() {
    Sync();
    for (const auto& joint : joints) joint->Sync();
    UpdateCompanions();
    for (const auto& body : bodies) {
        // `Bind` may just have dismantled a body that `Sync` had assembled, so all are assembled
        // again before the wheels and the solver use them.
        body->Assemble();
        body->wheels.clear();
    }
    for (WheelCollider* wheel : wheels) WheelSolver::Enlist(*wheel);
    for (const auto& body : bodies) body->BeginStep();
    for (const auto& body : bodies) {
        if (!body->wheels.empty()) WheelSolver(*body).Solve();
        body->Submit();
    }
    Simulate();
    for (const auto& body : bodies) body->EndStep();
    // Puts the transforms at the end of the step before triggers are checked and contacts
    // reported. The blended pose for display comes later, in the AfterPhysics stage.
    ShowBodies(1);
    CheckTriggers();
    contacts.Report();
}

void PhysicsWorld::Sync() {
    if (std::erase(colliders, nullptr) > 0) {
        colliderIds.clear();
        for (const auto& collider : colliders) colliderIds.push_back(collider->id);
    }
    // Bodies take their place first, then colliders, and only then are bodies assembled from those
    // colliders. The flags are cleared last because the colliders still need `hasNewBodies`.
    for (const auto& body : bodies) body->ObeyTransform();
    for (const auto& collider : colliders) collider->Sync(hasNewBodies);
    for (const auto& body : bodies) body->Assemble();
    hasNewcomers = hasNewBodies = false;
}

// Marks and sweeps: every pair is unmarked, joints and nesting mark theirs again, and an unmarked
// pair is dropped once none of its solids overlap. Letting a pair collide while still overlapping
// would make the solver thrust the two apart.
void PhysicsWorld::UpdateCompanions() {
    for (Companions& pair : companions) pair.bound = false;
    for (const auto& joint : joints) {
        // Counts on `connected` being set whenever `own` is.
        if (joint->own) Bind(*joint->own, *joint->connected);
    }
    for (const auto& body : bodies) {
        if (BodyProxy* carrier = BodyProxy::Of(body->carrier)) Bind(*body, *carrier);
    }
    std::erase_if(companions, [this](const Companions& pair) {
        if (pair.bound) return false;
        for (const ColliderProxy* a : pair.a->solids) {
            for (const ColliderProxy* b : pair.b->solids) {
                if (Overlap(a->object, b->object)) return false;
            }
        }
        SetColliding(pair, true);
        return true;
    });
}

void PhysicsWorld::Bind(BodyProxy& a, BodyProxy& b) {
    // The order of the two does not matter, so a pair that is both jointed and nested has a single
    // entry.
    const auto known = std::ranges::find_if(companions, [&](const Companions& pair) {
        return (pair.a == &a && pair.b == &b) || (pair.a == &b && pair.b == &a);
    });
    if (known != companions.end()) {
        known->bound = true;
        return;
    }
    SetColliding(companions.emplace_back(Companions{&a, &b, true}), false);
    a.Dismantle();  // Drops the contacts that the two have.
}

void PhysicsWorld::SetColliding(const Companions& pair, bool colliding) {
    // Bullet keeps a separate list on each object, so both are told and give the same answer
    // whichever is asked.
    pair.a->rigid.setIgnoreCollisionCheck(&pair.b->rigid, !colliding);
    pair.b->rigid.setIgnoreCollisionCheck(&pair.a->rigid, !colliding);
}

void PhysicsWorld::Simulate() {
    if (bodies.empty()) return;
    float fastest = 0;
    for (const auto& body : bodies) {
        if (body->IsAwake()) fastest = std::max(fastest, glm::length(body->motion.linear));
    }
    // A body that would cover 0.9 m in the step gives 0.9 / 0.25 = 3.6, so 4 substeps of 0.225 m.
    // With everything at rest the result is 0, raised to 1. Only linear speed counts, not spin.
    const int substeps =
        std::clamp(static_cast<int>(std::ceil(fastest * Time::kPhysicsStep / kLongestMove)), 1, kMostSubsteps);
    for (int i = 0; i < substeps; ++i) {
        // A maximum of 0 makes Bullet advance by exactly the time given, with no accumulator or
        // interpolation of its own.
        bullet->world.stepSimulation(Time::kPhysicsStep / static_cast<float>(substeps), 0);
        // Collected after every substep, since a touch can begin and end within one step.
        contacts.FindCollisions(bullet->dispatcher);
    }
}

void PhysicsWorld::CheckTriggers() {
    // The triggers that hold still and what moves find the same pairs from either side: search from the fewer. In
    // town a few trucks pass many zones; in a car park many cones fall about a few.
    std::size_t movers = 0;
    std::size_t stillTriggers = 0;
    for (const auto& collider : colliders) {
        if (!collider->leaf) continue;
        if (ContactTracker::Moves(*collider)) {
            ++movers;
        } else if (collider->isTrigger) {
            ++stillTriggers;
        }
    }
    // With 3 movers and 200 still triggers the movers search, 3 times; with 60 movers and 2 still
    // triggers the triggers do, twice. On a tie the movers search.
    const bool fromStillTriggers = stillTriggers < movers;
    for (const auto& collider : colliders) {
        if (!collider->leaf) continue;
        if (!ContactTracker::Moves(*collider)) {
            if (fromStillTriggers && collider->isTrigger) contacts.FindMoversInside(*this, *collider);
            continue;
        }
        // A moving trigger looks for its own overlaps whichever side was chosen, since the choice
        // concerns still triggers alone.
        if (collider->isTrigger) contacts.FindOverlaps(*this, *collider);
        if (!fromStillTriggers) contacts.FindStillTriggersAround(*this, *collider);
    }
    // The flags change only after all searches are done, so that every search sees the same state.
    for (const auto& collider : colliders) {
        collider->changed = false;
        collider->stepped = true;
    }
}

/// Moving a body's transform moves those of the bodies below it, so they are all asked first and put back last.
void PhysicsWorld::ShowBodies(float blend) {
    // Asked after its carrier was shown, a nested body would take the carrier's movement for a
    // teleport of its own.
    for (const auto& body : bodies) body->ObeyTransform();
    for (const bool nested : {false, true}) {
        for (const auto& body : bodies) {
            if ((body->carrier != nullptr) == nested) body->Show(blend);
        }
    }
}

}  // namespace Engine
