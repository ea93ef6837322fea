/*
 * Checks how a player's truck is halted, held, frozen and released, and how a trailer is coupled
 * to it and let go. Tests spawn vehicles on flat ground, call the component under test, let
 * physics run and then measure poses, speeds and joint settings. A shared target pose, away from
 * the origin and turned by 90 degrees, makes both movement and rotation visible. Throttle is often
 * applied while a truck should be held, so that a hold which fails shows up as movement.
 */
#include "engine/vehicle/PlayerCamera.h"
#include "game/vehicles/PhysicsToggles.h"
#include "game/vehicles/StopPlayer.h"
#include "game/vehicles/TrailerCoupling.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestVehicles.h"

using namespace Engine;
using namespace Vrell;
using namespace TestVehicles;

namespace {

class StopPlayerTest : public EngineTest {
protected:
    StopPlayerTest() {
        AddGround();
        pose.SetPositionAndRotation({15, 0, 5}, Euler(0, 90, 0));
    }

    StopPlayer& stop = Spawn<StopPlayer>();
    Transform& pose = SceneObject::Create("Bay").GetTransform();
};

TEST_F(StopPlayerTest, AGlideArrivesAfterOneSecondAndGivesTheControlsBackAfterTwo) {
    auto& camera = Spawn<PlayerCamera>();
    camera.SetMode(PlayerCamera::Mode::Cab);
    CarController& truck = SpawnTruck();
    // Control starts switched off, so the truck can drive later only if the stop itself hands
    // control back.
    truck.canControl = false;
    stop.StopPlayerKinematic(pose);
    RunFor(1.1f);
    EXPECT_LT(glm::distance(truck.GetTransform().Position(), pose.Position()), 0.01f);
    EXPECT_LT(Angle(truck.GetTransform().Rotation(), pose.Rotation()), 0.1f);
    EXPECT_EQ(camera.GetMode(), PlayerCamera::Mode::ThirdPerson);
    EXPECT_FALSE(truck.canControl);

    // The throttle is set while control is still off. The truck stands at x = 15 and has to pass
    // 17 within three more seconds, which it can do only after control returns.
    truck.input.throttle = 1;
    RunFor(3);
    EXPECT_GT(truck.GetTransform().Position().x, 17);
}

TEST_F(StopPlayerTest, ATruckCanBeSlowedAndThenHeldUntilItIsReleased) {
    CarController& truck = SpawnTruck();
    truck.input.throttle = 1;
    RunFor(4);
    truck.input.throttle = 0;
    stop.StopPlayerVelocityInTime(1);
    RunFor(1.1f);
    EXPECT_LT(truck.Speed(), 1);

    // Full throttle during the hold proves that the truck is really pinned to the pose. The same
    // input then moves it as soon as it is released.
    truck.input.throttle = 1;
    stop.StopPlayerStayKinematic(pose);
    RunFor(5);
    EXPECT_LT(glm::distance(truck.GetTransform().Position(), pose.Position()), 0.01f);
    stop.NonKinematic();
    RunFor(2);
    EXPECT_GT(truck.Speed(), 5);
}

TEST_F(StopPlayerTest, MissingVehiclesAndReferencesAreOnlyLogged) {
    stop.StopPlayerVelocity();
    stop.StopPlayerVelocityInTime(1);
    stop.StopPlayerKinematic(1);
    stop.StopPlayerKinematic(pose);
    stop.StopPlayerStayKinematic(pose);
    stop.NonKinematic();
    stop.DisableTruckPhysics();
    RunFor(3);
    // Each of the seven calls above logs the message once, and none of them may fail for want of a
    // truck.
    EXPECT_EQ(Logged("There is no player vehicle"), 7);

    SpawnTruck();
    stop.EnableTruckPhysics();
    EXPECT_EQ(Logged("has no VehicleAndTrailerPhysicsToggle"), 1);
    // The listener gets an event but the trailer reference is left empty, so raising it must end
    // in a log message.
    Spawn<DetachTrailer>([](auto& made) { made.listener.Event = std::make_shared<GameEvent>(); }).OnEventRaised();
    EXPECT_EQ(Logged("needs a trailer"), 1);
}

TEST_F(StopPlayerTest, AVehicleStuckToItsParentRidesThereAndDropsWhenLetGo) {
    CarController& truck = SpawnTruck();
    auto& toggle = truck.Owner().AddComponent<VehiclePhysicsToggle>();
    truck.GetTransform().SetParent(&pose);
    toggle.DisablePhysicsAndStickToParent();
    // The parent moves after the truck was stuck to it. Being at the new pose shows that the truck
    // follows its parent, and the later fall to y = 0 shows that physics is back.
    pose.SetPosition({15, 2, 5});
    RunFor(1);
    EXPECT_LT(glm::distance(truck.GetTransform().Position(), pose.Position()), 0.001f);
    toggle.EnablePhysics();
    RunFor(3);
    EXPECT_NEAR(truck.GetTransform().Position().y, 0, 0.1f);
}

TEST_F(StopPlayerTest, AFrozenTruckTakesOnlyItsOwnTrailerAndThawingRelinksIt) {
    CarController& truck = SpawnTruck();
    SceneObject& spare = truck.Owner().AddChild("Spare");
    auto& stowed = spare.AddComponent<BoxCollider>();
    // The spare part is inactive while the toggle is added, so its collider is not among those the
    // toggle handles. It must therefore still be enabled after the freeze.
    spare.SetActive(false);
    auto& toggle = truck.Owner().AddComponent<VehicleAndTrailerPhysicsToggle>();
    spare.SetActive(true);
    // This trailer is never coupled to the truck, so neither freeze may make it kinematic.
    Trailer& standing = SpawnTrailer({10, 0, -20});
    RunFor(1);

    toggle.DisableAllPhysics_StickToParent();
    EXPECT_TRUE(truck.Body().isKinematic);
    EXPECT_FALSE(truck.IsEnabled());
    EXPECT_FALSE(truck.Require<Collider>().IsEnabled());
    EXPECT_TRUE(stowed.IsEnabled()) << "it was not there to be counted";
    EXPECT_FALSE(standing.Body().isKinematic);
    toggle.EnableAllPhysics();
    EXPECT_TRUE(truck.IsEnabled());
    EXPECT_FALSE(truck.Body().isKinematic);

    Trailer& trailer = SpawnTrailer({0, 0, -10});
    trailer.Attach(truck);
    RunFor(1);
    ConfigurableJoint& joint = trailer.Require<ConfigurableJoint>();
    toggle.DisableAllPhysics_StickToParent();
    // Freezing hangs the coupled trailer under the truck and opens the joint, so that the two move
    // as one hierarchy without the joint pulling on them.
    EXPECT_EQ(trailer.Owner().Parent(), &truck.Owner());
    EXPECT_EQ(joint.connectedBody, nullptr);
    EXPECT_EQ(joint.zMotion, JointMotion::Free);
    // A wrong value is put in on purpose: thawing has to set the joint's limits again, not merely
    // leave them as they were.
    joint.angularYMotion = JointMotion::Locked;
    toggle.EnableAllPhysics();
    EXPECT_EQ(trailer.Owner().Parent(), nullptr);
    EXPECT_EQ(joint.connectedBody, &truck.Body());
    EXPECT_EQ(joint.xMotion, JointMotion::Locked);
    EXPECT_EQ(joint.angularYMotion, JointMotion::Limited);
    EXPECT_FALSE(standing.Body().isKinematic);
}

TEST_F(StopPlayerTest, ATrailerIsPlacedByWorldAxesWhicheverWayTheTruckFaces) {
    const CarController& truck = SpawnTruck({0, 0, 0}, 90);
    Trailer& trailer = SpawnTrailer({30, 0, 30});
    auto& attach = Spawn<AttachTrailer>([&](AttachTrailer& made) {
        made.listener.Event = std::make_shared<GameEvent>();
        made.truckTrailer = trailer;
        // With the truck facing 90 degrees, an offset along its own axes would put the trailer at
        // (-10, 0, 0). The expected (0, 0, -10) shows that world axes are used, while the rotation
        // still follows the truck.
        made.offsetFromCar = {0, 0, -10};
    });
    Frames();
    attach.Initiate();
    EXPECT_LT(glm::distance(trailer.GetTransform().Position(), Vec3{0, 0, -10}), 0.01f);
    EXPECT_LT(Angle(trailer.GetTransform().Rotation(), truck.GetTransform().Rotation()), 0.1f);
}

TEST_F(StopPlayerTest, AfterUncouplingOnlyTheEventCouplesAgain) {
    const auto couple = std::make_shared<GameEvent>();
    const auto uncouple = std::make_shared<GameEvent>();
    auto& camera = Spawn<PlayerCamera>();
    CarController& truck = SpawnTruck();
    Trailer& trailer = SpawnTrailer({30, 0, 0});
    auto& attach = AddZone({0, 1, 12}, {4, 2, 1}).Owner().AddComponent<AttachTrailer>([&](AttachTrailer& made) {
        made.listener.Event = couple;
        made.truckTrailer = trailer;
        made.offsetFromCar = {0, 0, -7};
    });
    Spawn<DetachTrailer>([&](DetachTrailer& made) {
        made.listener.Event = uncouple;
        made.truckTrailer = trailer;
        made.attachTrailer = attach;
    });
    int couplings = 0;
    trailer.attached.Subscribe([&] { ++couplings; });

    couple->Raise();
    truck.input.throttle = 0.5f;
    // Driving on to z = 18 takes the truck right through the zone at z = 12, so further colliders
    // entering would have raised the count above one.
    ASSERT_TRUE(RunUntil([&] { return truck.GetTransform().Position().z > 18; }));
    EXPECT_EQ(couplings, 1) << "once, for all of the truck's colliders";

    uncouple->Raise();
    EXPECT_EQ(camera.Target(), nullptr);
    // The zone is moved onto the truck to show that contact alone does not couple the trailer
    // again after the uncoupling. The wait also covers the camera, which has no target at first
    // and gets the truck back.
    attach.GetTransform().SetPosition(truck.GetTransform().Position() + kUp);
    RunFor(1.1f);
    EXPECT_EQ(camera.Target(), &truck);
    EXPECT_EQ(truck.CoupledTrailer(), nullptr);

    // With this flag set, the event couples the trailer within two frames.
    attach.autoAttach = true;
    couple->Raise();
    Frames(2);
    EXPECT_EQ(truck.CoupledTrailer(), &trailer);
}

}  // namespace
