/*
 * Plays short scenes against the physics engine and compares where things end up, what was heard
 * and what casts find with numbers worked out by hand. Each test places colliders and bodies over
 * the fixture's ground, lets game time pass with RunFor, Frames or Step, and then reads positions
 * or takes the strings that a ContactLog has gathered. Take hands over what was heard since the
 * last Take, so its place among the moves and frames is part of the expectation. The ground's top
 * lies at y = 0, so a crate of size 1 at rest has its centre at 0.5.
 */
#include "engine/physics/Physics.h"
#include "tests/support/ContactLog.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestVehicles.h"

using namespace Engine;
using namespace TestVehicles;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PhysicsTest : public EngineTest {
protected:
    static ContactLog& Watch(const Component& component) { return component.Owner().AddComponent<ContactLog>(); }

    MeshCollider& ground = AddGround();
};

TEST_F(PhysicsTest, EveryShapeFallsAndRestsAtItsScaledSize) {
    const auto drop = [](float x) -> SceneObject& {
        SceneObject& object = SceneObject::Create("Falling");
        object.GetTransform().SetPosition({x, 3, 20});
        object.GetTransform().SetLocalScale(Vec3{2});
        // A capsule free to topple would end up lying down, lower than the 2 expected of it
        // standing.
        object.AddComponent<RigidBody>().freezeRotation = true;
        return object;
    };
    auto& wedge = drop(30).AddComponent<MeshCollider>();
    // The base lies 0.25 below the origin, which the scale of 2 makes 0.5: the height at which the
    // wedge must rest.
    wedge.SetMesh({{-1, -0.25f, -1}, {1, -0.25f, -1}, {0, -0.25f, 1}, {0, 1, 0}}, {0, 1, 2, 0, 1, 3});
    const std::vector<std::pair<Collider*, float>> cases{{&drop(5).AddComponent<BoxCollider>(), 1},
                                                         {&drop(10).AddComponent<SphereCollider>(), 1},
                                                         {&drop(20).AddComponent<CapsuleCollider>(), 2},
                                                         {&wedge, 0.5f}};
    RunFor(3);
    for (const auto& [collider, height] : cases) EXPECT_NEAR(collider->GetTransform().Position().y, height, 0.04f);
}

TEST_F(PhysicsTest, LargeGroundHoldsWhatFallsOnItAtTheScaleThatItHasWhenFirstNeeded) {
    // Large enough to be made ready on another thread as soon as it has its triangles, at the scale it has then.
    constexpr int kCells = 50;
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
    for (int row = 0; row <= kCells; ++row) {
        for (int column = 0; column <= kCells; ++column) {
            vertices.emplace_back(static_cast<float>(column - kCells / 2), 1, static_cast<float>(row - kCells / 2));
            if (row == kCells || column == kCells) continue;
            // Each row has 51 corners, so the cell at row 2, column 3 starts at corner 105, and
            // the corner across from it in the next row is 156.
            const auto near = static_cast<std::uint32_t>(row * (kCells + 1) + column);
            const std::uint32_t far = near + kCells + 1;
            indices.insert(indices.end(), {near, far, near + 1, near + 1, far, far + 1});
        }
    }
    for (const float stretch : {1.0f, 3.0f}) {
        auto& raised = SceneObject::Create("Raised ground").AddComponent<MeshCollider>();
        raised.SetMesh(vertices, indices);
        // Scaled only after SetMesh, so in the second round the triangles were handed over at a
        // scale of 1 and must still be met at 3. The surface at y = 1 rises to 3, and the crate
        // rests at 3.5.
        raised.GetTransform().SetLocalScale({1, stretch, 1});
        RigidBody& crate = AddCrate({0.3f, 6, 0.3f}, Vec3{1}, 10);
        RunFor(2);
        EXPECT_NEAR(crate.GetTransform().Position().y, stretch + 0.5f, 0.04f) << stretch;
        raised.Owner().Destroy();
        crate.Owner().Destroy();
        Frames();
    }
}

TEST_F(PhysicsTest, BodyIsShownMovingEvenlyAtAnyFrameRateAndTeleportsWhenPlaced) {
    RigidBody& crate = AddCrate({0, 5, 0}, Vec3{1}, 10);
    crate.useGravity = false;
    crate.SetVelocity({6, 0, 0});
    Frames(2);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = crate.GetTransform().Position().x;
        Game().Step(1.0f / 120);
        // At 6 units a second, 1/120 second is 0.05. A physics step lasts 0.02 second, longer than
        // this frame, so the shown position must move between steps instead of jumping by 0.12.
        EXPECT_NEAR(crate.GetTransform().Position().x - before, 0.05f, 0.001f);
    }
    crate.GetTransform().SetPosition({100, 5, 0});
    // Hardly any time passes, so a body still gliding from its old place would be far short of
    // 100. The margin leaves room for one physics step of 0.12.
    Game().Step(0.001f);
    EXPECT_NEAR(crate.GetTransform().Position().x, 100, 0.13f);
    RunFor(1);
    EXPECT_NEAR(crate.Position().x, 106, 0.13f);
}

TEST_F(PhysicsTest, ForceModesDifferByMassAndTime) {
    RigidBody& crate = AddCrate({0, 5, 0}, Vec3{1}, 10);
    crate.useGravity = false;
    // A plain force acts through one step of 0.02 second: 500 / 10 * 0.02 = 1. The impulse is
    // divided by the mass alone, 20 / 10 = 2, and the velocity change by nothing. Five frames
    // pass, so a force that outlasted its step would overshoot 1.
    crate.AddForce({500, 0, 0});
    crate.AddForce({0, 20, 0}, ForceMode::Impulse);
    crate.AddForce({0, 0, 3}, ForceMode::VelocityChange);
    Frames(5);
    EXPECT_LT(glm::distance(crate.Velocity(), Vec3{1, 2, 3}), 0.001f);
}

TEST_F(PhysicsTest, KinematicPlatformMovedByItsParentCarriesASleepingCrate) {
    Transform& crane = SceneObject::Create("Crane").GetTransform();
    RigidBody& platform = AddCrate({0, 1, 0}, {4, 0.2f, 4}, 1);
    platform.isKinematic = true;
    platform.GetTransform().SetParent(&crane);
    RigidBody& crate = AddCrate({0, 1.6f, 0}, Vec3{1}, 50);
    RunFor(4);
    for (int frame = 0; frame < 200; ++frame) {
        // Only the parent moves: the platform has to take its new place from the hierarchy, wake
        // the crate and drag it along by friction. 200 frames add 4 to x and 2 to y, from 1.6 to
        // 3.6.
        crane.SetPosition(crane.Position() + Vec3{0.02f, 0.01f, 0});
        Frames();
    }
    EXPECT_NEAR(crate.Position().x, 4, 0.25f);
    EXPECT_NEAR(crate.Position().y, 3.6f, 0.05f);

    platform.Owner().Destroy();
    RunFor(2);
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, SleepingCrateFallsWhenItsShelfIsSwitchedOff) {
    BoxCollider& shelf = AddBlock({0, 2, 0}, {2, 0.2f, 2});
    RigidBody& crate = AddCrate({0, 2.6f, 0}, Vec3{1}, 50);
    ContactLog& log = Watch(crate);
    RunFor(4);
    shelf.SetEnabled(false);
    RunFor(2);
    // The crate lies on the shelf for seconds, yet there is one hit, and falling asleep is not
    // heard as parting.
    EXPECT_THAT(log.Take(), ElementsAre("hit Block", "part Block", "hit Ground"));
    // The crate falls from 2.6 to 0.5, and sqrt(2 * 9.81 * 2.1) is about 6.4.
    EXPECT_NEAR(log.lastHit.ImpactSpeed(), 6.4f, 0.4f);
    EXPECT_GT(log.lastHit.contacts.at(0).normal.y, 0.99f);
}

TEST_F(PhysicsTest, ZoneHearsWhatIsMovedByItsTransformButNotTheGroundUnderIt) {
    ContactLog& zone = Watch(AddZone({0, 0, 0}, Vec3{4}));
    BoxCollider& claw = AddBlock({0, 10, 0}, Vec3{1});
    ContactLog& clawLog = Watch(claw);
    Frames(2);
    // The zone spans -2 to 2 and so reaches into the ground, which it must not report.
    EXPECT_THAT(zone.Take(), IsEmpty());

    claw.GetTransform().SetPosition({0, 1, 0});
    Frames(10);
    EXPECT_THAT(zone.Take(), ElementsAre("enter Block"));
    // The block now spans 2.1 to 3.1, just above the zone's top at 2. Doubling its scale below
    // makes that 1.6 to 3.6, so it enters again though its centre stays put.
    claw.GetTransform().SetPosition({0, 2.6f, 0});
    Frames();
    EXPECT_THAT(zone.Take(), ElementsAre("exit Block"));
    claw.GetTransform().SetLocalScale(Vec3{2});
    Frames();
    EXPECT_THAT(clawLog.Take(), ElementsAre("enter Zone", "exit Zone", "enter Zone"));
}

TEST_F(PhysicsTest, ZonesHearEachOtherWhenOneIsMovedWhicheverCameFirst) {
    for (const bool stillFirst : {true, false}) {
        BoxCollider* still = stillFirst ? &AddZone({0, 0, 0}, Vec3{4}) : nullptr;
        BoxCollider& moved = AddZone({0, 10, 0}, Vec3{1});
        if (!stillFirst) still = &AddZone({0, 0, 0}, Vec3{4});
        ContactLog& stillLog = Watch(*still);
        ContactLog& movedLog = Watch(moved);
        Frames(2);
        moved.GetTransform().SetPosition({0, 1, 0});
        Frames(3);
        moved.GetTransform().SetPosition({0, 10, 0});
        Frames(3);
        EXPECT_THAT(stillLog.Take(), ElementsAre("enter Zone", "exit Zone")) << stillFirst;
        EXPECT_THAT(movedLog.Take(), ElementsAre("enter Zone", "exit Zone")) << stillFirst;
        still->Owner().Destroy();
        moved.Owner().Destroy();
        Frames();
    }
}

TEST_F(PhysicsTest, ZonesHearWhatMovesIntoThemWhetherTheyOrWhatMovesAreTheMore) {
    struct Case {
        int stillZones;
        int movers;
        bool moversAreZones;
        bool moversComeFirst;
    };
    for (const auto& [stillZones, movers, moversAreZones, moversComeFirst] :
         {Case{1, 3, false, false}, Case{3, 1, false, false}, Case{1, 3, true, false}, Case{1, 3, true, true}}) {
        const std::string name = moversAreZones ? "Zone" : "Block";
        std::vector<Collider*> moved;
        const auto AddMovers = [&] {
            for (int i = 0; i < movers; ++i) {
                // The movers wait at z = 30, while the still zones stand at x = 0, 10 and 20 with
                // z = 0. All movers go to the first of these, so the others must hear nothing.
                const Vec3 away{10.0f * static_cast<float>(i), 10, 30};
                moved.push_back(moversAreZones ? &AddZone(away, Vec3{1}) : &AddBlock(away, Vec3{1}));
            }
        };
        if (moversComeFirst) AddMovers();
        std::vector<ContactLog*> logs;
        for (int i = 0; i < stillZones; ++i) {
            logs.push_back(&Watch(AddZone({10.0f * static_cast<float>(i), 0, 0}, Vec3{4})));
        }
        if (!moversComeFirst) AddMovers();
        Frames(2);
        for (Collider* mover : moved) mover->GetTransform().SetPosition({0, 1, 0});
        Frames(3);
        for (Collider* mover : moved) mover->GetTransform().SetPosition({0, 10, 30});
        Frames(3);
        std::vector<std::string> passing(movers, "enter " + name);
        // Growing the vector keeps the entries it has and fills the rest, so three movers give
        // three enters followed by three exits. They share one name, so their order among
        // themselves does not matter.
        passing.resize(2 * movers, "exit " + name);
        EXPECT_EQ(logs[0]->Take(), passing) << stillZones << name << moversComeFirst;
        for (std::size_t i = 1; i < logs.size(); ++i) EXPECT_THAT(logs[i]->Take(), IsEmpty()) << stillZones;
        for (ContactLog* log : logs) log->Owner().Destroy();
        for (Collider* mover : moved) mover->Owner().Destroy();
        Frames();
    }
}

TEST_F(PhysicsTest, ZoneHearsTheExitOfWhatIsSwitchedOffOrDestroyedInsideIt) {
    ContactLog& zone = Watch(AddZone({0, 0, 0}, Vec3{4}));
    SceneObject& crate = AddCrate({0, 0.5f, 0}, Vec3{1}, 10).Owner();
    Frames(2);
    // Nothing moves here or at Destroy, so the exits must come from the collider's going and not
    // from its leaving the zone's bounds.
    crate.SetActive(false);
    Frames(2);
    crate.SetActive(true);
    Frames(2);
    crate.Destroy();
    Frames(2);
    EXPECT_THAT(zone.Take(), ElementsAre("enter Crate", "exit Crate", "enter Crate", "exit Crate"));
}

class Pickup : public Component {
public:
    int* taken = nullptr;

protected:
    void OnColliderEntered(Collider& /*other*/) override {
        ++*taken;
        // Destroys this component in the middle of its own callback, so it has to come last: the
        // members are gone afterwards.
        Owner().DestroyNow();
    }
};

TEST_F(PhysicsTest, PickupThatDestroysItselfIsTakenOnceByTwoCollidersAtATime) {
    int taken = 0;
    AddZone({0, 1, 0}, Vec3{8}).Owner().AddComponent<Pickup>().taken = &taken;
    SpawnTruck();
    Frames(3);
    EXPECT_EQ(taken, 1);
}

TEST_F(PhysicsTest, IgnoredPairsNeitherCollideNorTrigger) {
    BoxCollider& shelf = AddBlock({0, 2, 0}, {2, 0.2f, 2});
    BoxCollider& zone = AddZone({0, 1, 0}, Vec3{2});
    RigidBody& crate = AddCrate({0, 2.6f, 0}, Vec3{1}, 50);
    RunFor(3);
    ContactLog& log = Watch(zone);
    // The crate rests on the shelf with its bottom at 2.1, just over the zone's top at 2. It must
    // fall through the shelf and come to rest inside the zone unheard.
    Physics::IgnoreCollision(shelf, crate.Require<Collider>());
    Physics::IgnoreCollision(crate.Require<Collider>(), zone);
    RunFor(2);
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.05f);
    EXPECT_THAT(log.Take(), IsEmpty());

    // Names the pair the other way round from the call that ignored it, so the order must not
    // matter. The crate lies inside already and is heard as entering without moving.
    Physics::IgnoreCollision(zone, crate.Require<Collider>(), false);
    Frames();
    EXPECT_THAT(log.Take(), ElementsAre("enter Crate"));
}

TEST_F(PhysicsTest, ColliderJoinsTheBodyThatItIsHungUnderAndStaysWhenTheBodyIsRemoved) {
    RigidBody& crate = AddCrate({0, 5, 0}, Vec3{1}, 50);
    BoxCollider& stand = AddBlock({0, 3.5f, 0}, {2, 2, 2});
    RunFor(1);
    // Hung under the crate, the stand stops being a fixed block and falls as part of the crate's
    // body. Its bottom is at 2.5, so both drop by 2.5 and the crate ends at 2.5.
    stand.GetTransform().SetParent(&crate.GetTransform());
    RunFor(3);
    EXPECT_NEAR(crate.Position().y, 2.5f, 0.05f);

    // The colliders stay where they are without the body. The first crate's top is at 3, so the
    // second rests at 3.5.
    crate.RemoveComponent();
    RigidBody& second = AddCrate({0, 5, 0}, Vec3{1}, 50);
    RunFor(2);
    EXPECT_NEAR(second.Position().y, 3.5f, 0.05f);
}

TEST_F(PhysicsTest, CastsFindTheNearestColliderThatPassesTheFilter) {
    BoxCollider& zone = AddZone({0, 2, 3}, Vec3{2});
    BoxCollider& near = AddBlock({0, 2, 6}, Vec3{2});
    BoxCollider& far = AddBlock({0, 2, 12}, Vec3{2}, Euler(0, 90, 0));
    far.Owner().layer = 5;
    const Vec3 eye{0, 2, 0};

    EXPECT_EQ(Physics::Raycast(eye, kForward, 20).value().collider, &near);
    EXPECT_EQ(Physics::Raycast(eye, kForward, 20, {.includeTriggers = true}).value().collider, &zone);
    const RaycastHit hit = Physics::Raycast(eye, kForward, 20, {.layers = LayerBit(5)}).value();
    EXPECT_NEAR(hit.distance, 11, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
    // This ray starts inside the near block, which is not hit from within.
    EXPECT_EQ(Physics::Raycast({0, 2, 6}, kForward, 20).value().collider, &far);
    EXPECT_FALSE(Physics::Raycast(eye, kForward, 4.9f));
    EXPECT_FALSE(Physics::Raycast({1.3f, 2, 0}, kForward, 20));
    // The sphere's centre passes 0.3 beside the block's edge at x = 1. With a radius of 0.5 it
    // touches when sqrt(0.25 - 0.09) = 0.4 short of the face at z = 5, so after 4.6.
    EXPECT_NEAR(Physics::SphereCast({1.3f, 2, 0}, 0.5f, kForward, 20).value().distance, 4.6f, 0.05f);
    EXPECT_NEAR(Physics::SphereCast(eye, 0.5f, -kUp, 20).value().distance, 1.5f, 0.02f);

    // ElementsAre fixes the order too, which here is that of creation.
    EXPECT_THAT(Physics::OverlapBox({0, 1, 9}, {1, 3, 5}, {}), ElementsAre(&ground, &near, &far));
}

}  // namespace
