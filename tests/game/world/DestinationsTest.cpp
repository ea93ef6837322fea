/*
 * Drives or places a truck in a parking bay 20 m ahead and checks when the bay counts as reached
 * and what then happens to the truck. The fixture notes the hub's events as short words, which the
 * tests compare through `heard` or `TakeHeard`. `DriveIn` waits for the mission's destination
 * step, while the precision tests also read the bay's own detector count and `reached` flag.
 */
#include "game/cameras/GlobalCameraStack.h"
#include "game/steps/flow/FlowSteps.h"
#include "game/vehicles/StopPlayer.h"
#include "game/world/destinations/InstantDestinations.h"
#include "game/world/destinations/ParkingPrecisionDestination.h"
#include "tests/game/mission/DrivenMissionTest.h"

using namespace Engine;
using namespace TestVehicles;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace Vrell {
namespace {

using namespace LevelArchitecture;

class DestinationsTest : public DrivenMissionTest {
protected:
    static inline const Vec3 kBay{0, 0, 20};

    DestinationsTest() {
        Spawn<StopPlayer>();
        Note(Hub::OnDestinationReached, "reached");
        Note(Hub::OnPlayerExitedParkingZone, "left");
        Note(Hub::OnParkingReverseRequired, "turn round");
        Note(Hub::OnParkingPrecisionRequired, "straighten");
    }

    template <class Zone>
    static Zone& AddDestination() {
        BoxCollider& box = AddZone(kBay, {6, 4, 10});
        // Half the box's height of 4, so the zone starts at the bay's own level instead of
        // reaching below it.
        box.center.y = 2;
        return box.Owner().AddComponent<Zone>();
    }
    /// With a detector under either end of a truck that stands in it.
    static ParkingPrecisionDestination& AddPrecisionBay() {
        auto& bay = AddDestination<ParkingPrecisionDestination>();
        // The detectors stand at z 18 and 22, 2 m before and behind the bay's centre.
        for (const float z : {-2.0f, 2.0f}) {
            BoxCollider& box = AddZone(kBay + Vec3(0, 1.5f, z), {1, 2.5f, 0.5f});
            bay.allDetectors.emplace_back(box.Owner().AddComponent<OnPlayerTriggerEvent>());
        }
        return bay;
    }
    bool DriveIn() {
        return DriveUntil([this] { return step.IsComplete(); });
    }
    float MetresFromBay() const { return glm::distance(truck.GetTransform().Position(), kBay); }

    MissionSystem::MissionStep& step = AddStep<MissionSystem::Steps::DestinationCompleteStep>();
};

TEST_F(DestinationsTest, ACareerDestinationDrawsTheTruckInAndWatchesIt) {
    Spawn<GlobalCameraStack>();
    AddStep<MissionSystem::ExternalTriggerStep>();
    auto& zone = AddDestination<CareerDestination>();
    zone.cam = Spawn<VirtualCamera>();
    // Starts inactive, so that the live check below proves the zone switched it on.
    zone.cam->Owner().SetActive(false);
    // The crate lies within the zone, so the second that follows shows that something other than
    // the truck does not count as an arrival.
    AddCrate(kBay + Vec3(2.5f, 1, 4), Vec3(0.5f), 10);
    RunFor(1);
    EXPECT_FALSE(zone.reached);

    ASSERT_TRUE(DriveIn());
    RunFor(1.5f);
    EXPECT_THAT(heard, ElementsAre("reached"));
    EXPECT_LT(MetresFromBay(), 0.01f);
    EXPECT_FALSE(truck.IsEngineRunning());
    EXPECT_TRUE(zone.cam->IsLive());
    EXPECT_EQ(zone.cam->priority, 100);
    EXPECT_EQ(zone.cam->lookAt, &truck.GetTransform());
}

TEST_F(DestinationsTest, AnInstantBayFreezesTheTruckWhereItTouches) {
    AddDestination<InstantParkingDestination>();
    ASSERT_TRUE(DriveIn());
    // Measured at the moment of arrival: this bay must hold the truck there, not draw it to the
    // centre as the career destination does.
    const float distance = MetresFromBay();
    RunFor(1);
    EXPECT_NEAR(MetresFromBay(), distance, 0.1f);
    EXPECT_FALSE(truck.canControl);
}

TEST_F(DestinationsTest, AStuntsFinishEndsInADriftThatThePlayerCannotSteer) {
    AddDestination<InstantStuntsDestination>();
    ASSERT_TRUE(DriveIn());
    RunFor(2);
    EXPECT_GT(std::abs(truck.GetTransform().Position().x), 2);
    EXPECT_GT(std::abs(truck.SteerInput()), 0.9f);
    // Full throttle and steering from the player must have no effect: the steering still returns
    // to 0 and the truck comes to rest.
    truck.input = {.throttle = 1, .steer = 1};
    RunFor(3);
    EXPECT_NEAR(truck.SteerInput(), 0, 0.01f);
    EXPECT_LT(truck.Speed(), 1);
}

TEST_F(DestinationsTest, APrecisionBayWaitsUntilTheTruckStandsOnAllDetectors) {
    auto& bay = AddPrecisionBay();
    // With its centre near z 16 the truck reaches only the detector at z 18, and waiting there
    // must not complete the bay.
    ASSERT_TRUE(DriveTo(16));
    RunFor(2);
    EXPECT_EQ(bay.hitColsCount(), 1);
    ASSERT_TRUE(DriveUntil([&] { return bay.hitColsCount() == 2; }));
    // Two frames are only 0.04 s, too short for the truck to settle after touching the second
    // detector.
    Frames(2);
    EXPECT_FALSE(bay.reached) << "still rolling";
    RunFor(3);
    EXPECT_THAT(heard, ElementsAre("reached"));
    EXPECT_LT(MetresFromBay(), 0.01f);
}

TEST_F(DestinationsTest, APrecisionBayComparesHeadingsTheShortWayRound) {
    auto& bay = AddPrecisionBay();
    // A heading of 354 is 6 degrees off and is refused, while 359 is 1 degree off and is accepted.
    // A plain subtraction from 0 would make 359 the worse of the two.
    Place(kBay, 354);
    EXPECT_FALSE(bay.reached);
    EXPECT_THAT(TakeHeard(), Contains("straighten"));
    Place(kBay, 359);
    EXPECT_TRUE(bay.reached);
}

TEST_F(DestinationsTest, RefusedEntriesDoNotThrowTheDetectorCountOff) {
    auto& bay = AddPrecisionBay();
    Place(kBay, 180);
    EXPECT_THAT(TakeHeard(), testing::AllOf(Contains("turn round"), Not(Contains("reached"))));
    EXPECT_EQ(bay.hitColsCount(), 2);
    // Seven metres on, the truck is partly out of the zone, so "left" must wait. Moving it to the
    // origin then gives exactly one "left" and a count of 0, from which a straight entry can still
    // succeed.
    Place(kBay + Vec3(0, 0, 7), 180);
    EXPECT_THAT(TakeHeard(), Not(Contains("left"))) << "its cab is still in the zone";
    Place({});
    EXPECT_THAT(TakeHeard(), ElementsAre("left"));
    EXPECT_EQ(bay.hitColsCount(), 0);
    Place(kBay);
    EXPECT_TRUE(bay.reached);
}

}  // namespace
}  // namespace Vrell
