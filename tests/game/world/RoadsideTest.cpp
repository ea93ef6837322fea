/*
 * Exercises the things beside the road: traffic lights, check posts, the race board and a pulsing
 * flare. The tests build their objects in code, let frames run, and then read public state, log
 * lines or hub events. Several expectations depend on time, so the durations passed to `RunFor`
 * are chosen to fall on known sides of a change.
 */
#include "engine/physics/Collider.h"
#include "engine/ui/text/Text.h"
#include "engine/vehicle/CarController.h"
#include "game/events/GameEventSystem.h"
#include "game/profile/SaveManager.h"
#include "game/world/roadside/DriveThroughs.h"
#include "game/world/roadside/PulsingLensFlare.h"
#include "game/world/roadside/SplineRacePositioner.h"
#include "game/world/roadside/TrafficLights.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestVehicles.h"

using namespace Engine;
using namespace Vrell;
using Hub = Vrell::UI::GameEventSystem;
using testing::ElementsAre;

namespace {

using RoadsideTest = EngineTest;

char ColourOf(const TrafficLightSystem& head) {
    // Yellow is tested first and so wins over red; a head with neither flag set reads as green.
    if (head.yellowLightBool) return 'O';
    return head.redLightBool ? 'R' : 'G';
}

TEST_F(RoadsideTest, AJunctionNeverShowsGreenBothWays) {
    // Set before the creation hook runs, so the heads are under the network's control from the
    // start.
    const auto follow = [](TrafficLightSystem& head) { head.controlledByNetwork = true; };
    auto& along = Spawn<TrafficLightSystem>(follow);
    auto& across = Spawn<TrafficLightSystem>(follow);
    Spawn<TrafficLightNetwork>([&](TrafficLightNetwork& junction) {
        junction.trafficLightsParallel = {along};
        junction.trafficLightsPerpendicular = {across};
    });
    // Waiting for red and then for green lands on the start of a green phase. Waiting for green
    // alone could stop in the middle of one and shift the samples below.
    ASSERT_TRUE(RunUntil([&] { return along.redLightBool; }, 45));
    ASSERT_TRUE(RunUntil([&] { return along.greenLightBool; }, 45));

    std::vector<std::string> seen;
    // The samples fall at 19.5, 20.5, 23.5, 24.5, 43.5 and 44.5 s after green begins. Both heads
    // are orange at 20.5 and 23.5 s, while the change back falls within the single second between
    // 43.5 and 44.5 s.
    for (const float seconds : {19.5f, 1.0f, 3.0f, 1.0f, 19.0f, 1.0f}) {
        RunFor(seconds);
        seen.push_back({ColourOf(along), ColourOf(across)});
    }
    EXPECT_THAT(seen, ElementsAre("GR", "OO", "OO", "RG", "RG", "GR"));
}

TEST_F(RoadsideTest, ClosingJunctionsPassesOverWhatNamesNone) {
    auto& controller = Spawn<TrafficLightController>();
    for (int i = 0; i < 4; ++i) controller.allLights.emplace_back(Spawn<TrafficLightNetwork>());

    // Numbers count from 0 and a leading space is accepted, so junctions 1 and 3 close. The
    // entries x, 9, -1 and 2b are passed over with one log line for each, and 2b does not close
    // junction 2.
    controller.CloseLights("1,x,9,-1,2b, 3");

    std::vector<bool> working;
    for (const auto& junction : controller.allLights) working.push_back(junction->IsLive());
    EXPECT_THAT(working, ElementsAre(true, false, true, false));
    EXPECT_EQ(Logged("[TrafficLightController]"), 4);
}

TEST_F(RoadsideTest, APostFinesOrRewardsOnceAndNeverLeavesADebt) {
    struct Case {
        bool checkSpeed;
        float speed;
        bool belt;
        int cashAfter;
        const char* message;
    };
    CarController& truck = TestVehicles::SpawnTruck();
    // There is no ground here, so gravity would make the truck fall and change its speed.
    truck.Body().useGravity = false;
    // Each case starts with 70 in cash. A speed of 61.5 still earns the bonus and 62.5 is fined
    // 50, leaving 20. A post that checks speed says nothing about the belt, even with both checks
    // on. In the last case a fine of 100 takes the 70 down to 0, not to -30.
    for (const Case& each : {Case{true, 61.5f, false, 170, "Great! In speed limit bonus added: 100$"},
                             Case{true, 62.5f, true, 20, "Speed Limit (60) fine: 50$"},
                             Case{false, 90, true, 270, "Great! Seat belt bonus added: 200$"},
                             Case{false, 10, false, 0, "Seat belt fine: 100$"}}) {
        SaveManager::Data().cash = 70;
        Hub::SetSeatbeltOn(each.belt);
        truck.Body().SetVelocity(kForward * (each.speed / kKmhPerMetrePerSecond));
        // Each round adds a new post around the truck and leaves the earlier ones standing. The
        // single message expected below thus also shows that a post does not act twice.
        auto& post = TestVehicles::AddZone(truck.GetTransform().Position(), Vec3(20)).Owner().AddComponent<CheckPost>();
        post.checkSpeed = each.checkSpeed;
        post.checkSeatBelt = true;
        std::vector<std::string> messages;
        const Object listener;
        Hub::OnObjectiveUpdated.Subscribe(&listener, [&](const std::string& text) { messages.push_back(text); });

        Frames(3);

        EXPECT_THAT(messages, ElementsAre(each.message));
        EXPECT_EQ(SaveManager::Data().cash, each.cashAfter);
    }
}

TEST_F(RoadsideTest, TheBoardRanksWhoeverCanRaceAndLeavesSpareRowsEmpty) {
    auto& course = Spawn<Spline>();
    course.path = SplinePath({{0, 0, 0}, {0, 0, 100}});
    TestVehicles::AddGround();
    TestVehicles::SpawnTruck({0, 0, 20}).Owner().AddComponent<SplineProjector>().spline = course;
    auto& rival = SceneObject::Create("Rival").AddComponent<SplineFollower>();
    rival.spline = course;
    rival.followSpeed = 10;
    // The rival starts at 10 m and the truck stands at 20 m, so at a speed of 10 the rival needs
    // one second of racing to draw level.
    rival.SetPercent(0.1);
    auto& board = Spawn<SplineRacePositioner>();
    board.DisplayText = {Spawn<Text>(), Spawn<Text>(), Spawn<Text>()};
    const auto rows = [&] {
        std::vector<std::string> texts;
        for (const auto& row : board.DisplayText) texts.push_back(row->GetText());
        return texts;
    };

    board.StartLevel({SceneObject::Create("Bystander"), rival.Owner()});
    EXPECT_EQ(Logged("'Bystander' has no SplineFollower"), 1);
    // The race starts only after a delay, so at 3.5 s the rival is still behind; one second later
    // it has passed.
    RunFor(3.5f);
    EXPECT_THAT(rows(), ElementsAre("1_Player", "2_Rival", ""));
    RunFor(1);
    EXPECT_THAT(rows(), ElementsAre("1_Rival", "2_Player", ""));
    // The position counts from 0, so 1 means second place.
    EXPECT_EQ(board.playerPosition, 1);

    board.EndLevel();
    RunFor(1);
    // Ending the level puts the rival back at its starting place, and a further second must not
    // move it.
    EXPECT_DOUBLE_EQ(rival.Percent(), 0.1);
}

TEST_F(RoadsideTest, WithoutAPlayerOnTheSplineTheOpponentsRaceAlone) {
    auto& course = Spawn<Spline>();
    course.path = SplinePath({{0, 0, 0}, {0, 0, 100}});
    auto& rival = SceneObject::Create("Rival").AddComponent<SplineFollower>();
    rival.spline = course;
    auto& board = Spawn<SplineRacePositioner>();
    board.DisplayText = {Spawn<Text>(), Spawn<Text>()};

    board.StartLevel({rival.Owner()});
    // Long enough to outlast the delay before the start, which a missing player must not block.
    RunFor(3.5f);

    EXPECT_EQ(Logged("[SplineRacePositioner] The player has no vehicle with a SplineProjector."), 1);
    EXPECT_TRUE(board.startedRace);
    EXPECT_EQ(board.DisplayText[0]->GetText(), "1_Rival");
    EXPECT_EQ(board.DisplayText[1]->GetText(), "");
}

TEST_F(RoadsideTest, AFlarePulsesUntilItIsSwitchedOff) {
    auto& flare = Spawn<LensFlare>();
    auto& pulse = flare.Owner().AddComponent<PulsingLensFlare>();
    RunFor(1.5f);
    EXPECT_NEAR(flare.brightness, 5, 0.5f);
    pulse.SetEnabled(false);
    RunFor(1);
    // Switching the pulse off must leave the flare dark, not frozen at the brightness it had
    // reached.
    EXPECT_EQ(flare.brightness, 0);
}

}  // namespace
