/*
 * Plays jobs in which machines load, unload and move cargo in a container port. UseJob writes the
 * job around the given steps and trailer, and Enter loads it. The autopilot then either plays the
 * whole job or only brings the truck to the machine, after which the test works the crane with
 * keys. Results are read from the objects in the scene, such as the cargo on the trailer or the
 * position of the claw.
 */
#include "content/machines/Hoist.h"
#include "content/missions/steps/LiftingSteps.h"
#include "engine/vehicle/Trailer.h"
#include "tests/content/missions/LevelTest.h"

using namespace Engine;
using namespace Vrell;
using namespace Vrell::Content;

namespace {

constexpr const char* kFlatbed = R"({"kind": "flatbed", "length": 12.6, "loaded": false})";

class MachineStepsTest : public LevelTest {
protected:
    // Both arguments are raw JSON: the steps come without their brackets, and a trailer given by
    // its kind alone needs its own quotes, as in "box".
    static void UseJob(const std::string& steps, const std::string& trailer = kFlatbed) {
        UseLevels(ModeType::Career, R"({"name": "Test", "environment": "10_ContainerPortMode", "start": "Quay",
            "at": [3.2, -15], "trailer": )" +
                                        trailer + R"(, "steps": [)" + steps + "]}");
    }

    /// Drives up to the machine, and stops before touching it.
    Hoist& ReachCrane() {
        Autopilot pilot(player);
        // The cast gives null for any other kind of step and also while there is no step, so the
        // pilot drives on through both.
        pilot.PlayUntil([] { return dynamic_cast<CarryStep*>(Autopilot::CurrentStep()) != nullptr; });
        player.WaitFor("AXIS 0");
        return *Ref(FindFirst<Hoist>());
    }

    // Counts the cargo below the trailer in the scene tree, so a load counts only once it is
    // attached there. The truck must have a trailer coupled.
    static std::size_t LoadsOnTrailer() {
        return Truck().CoupledTrailer()->Owner().GetComponentsInChildren<Cargo>().size();
    }
};

TEST_F(MachineStepsTest, AJobThatCannotBeDoneIsAnErrorInTheFile) {
    // Each case holds the steps, the trailer and a part of the expected message.
    const std::array<std::string, 3> cases[] = {
        {R"({"forklift": 1})", R"("flatbed")", "needs a trailer that can carry this"},
        {R"({"forklift": 1, "of": "timber"})", kFlatbed, "only what is on pallets"},
        {R"({"towerCrane": 4})", kFlatbed, "room for only 3"},
        {R"({"forklift": 1}, {"forklift": 2, "unload": true})", kFlatbed, "does not carry that"},
        {R"({"forklift": 1}, {"towerCrane": 1, "of": "crates"})", kFlatbed, "an earlier step has taken"},
        {R"({"forklift": 1, "at": [3.2, 36]})", kFlatbed, "reaches out of the yard"},
        {R"({"portCrane": [["A1", "A2"], ["A1", "A3"]], "stacks": {"A1": 1}})", kFlatbed, "no container in that"},
        {R"({"portCrane": [["A1", "A2"]], "stacks": {"A1": 1, "A2": 3}})", kFlatbed, "stack is full"},
        {R"({"portCrane": [["trailer", "E1"]]})", kFlatbed, "from A1 to D5"},
        {R"({"tip": "sand"})", kFlatbed, "needs a tanker"},
        {R"({"couple": "box"})", kFlatbed, "has a trailer already"},
    };
    for (const auto& job : cases) {
        EXPECT_THAT([&] { UseJob(job[0], job[1]); }, testing::ThrowsMessage<JsonError>(testing::HasSubstr(job[2])));
    }
}

TEST_F(MachineStepsTest, WhatOneMachineLoadsAnotherTakesOffAgain) {
    // The number is what must be left on the trailer: 2 bricks loaded less 1 taken off is 1, 6
    // barrels less 6 is 0, and the port crane takes two containers off and puts one back, which is
    // 1.
    const std::pair<std::string, std::size_t> jobs[] = {
        {R"({"towerCrane": 2, "of": "bricks"}, {"drive": ["East Quay"]},
            {"forklift": 1, "of": "bricks", "unload": true})",
         1},
        {R"({"forklift": 6, "of": "barrels"}, {"drive": ["East Quay"]},
            {"towerCrane": 6, "of": "barrels", "unload": true})",
         0},
        {R"({"portCrane": [["trailer", "D5"], ["trailer", "D5"], ["D5", "A1"], ["A1", "trailer"]],
             "stacks": {"D5": 1}})",
         1},
    };
    for (const auto& [steps, left] : jobs) {
        SCOPED_TRACE(steps);
        UseJob(steps);
        Enter(ModeType::Career);
        Autopilot pilot(player);
        ASSERT_EQ(pilot.Play(), Outcome::Cleared) << pilot.Trouble();
        EXPECT_EQ(LoadsOnTrailer(), left);
    }
}

TEST_F(MachineStepsTest, KeysWorkTheCraneAndLeaveTheTruckAlone) {
    UseJob(R"({"towerCrane": 1})");
    Enter(ModeType::Career);
    const Transform& truck = Truck().GetTransform();
    const Transform& claw = ReachCrane().claw->GetTransform();
    // Taken only now, because ReachCrane drives the truck. The reset below comes after it, so the
    // last check also proves that the button does not move a truck that stands at a machine.
    const Vec3 parked = truck.Position();
    player.Click("RESET");

    for (const Key key : {Key::W, Key::D, Key::J}) {
        const Vec3 before = claw.Position();
        player.HoldKey(key, 1);
        // Lets the release of the key take effect before the position is read; from then on the
        // claw must stay exactly where it is.
        player.Frames(2);
        const Vec3 after = claw.Position();
        EXPECT_GT(glm::distance(before, after), 2);
        player.Wait(1);
        EXPECT_EQ(claw.Position(), after) << "it runs on";
    }
    EXPECT_EQ(truck.Position(), parked);
}

TEST_F(MachineStepsTest, AContainerRidesOverAStackInsteadOfThroughIt) {
    UseJob(R"({"portCrane": [["A3", "D3"]], "stacks": {"A3": 1, "B3": 2}})");
    Enter(ModeType::Career);
    const Hoist& crane = ReachCrane();
    // The holding times bring the claw over A3 and down onto the container, so they depend on how
    // fast the crane moves. The check below stops the test if it missed.
    player.HoldKey(Key::A, 0.6f);
    player.HoldKey(Key::W, 1.2f);
    player.HoldKey(Key::J, 4);
    ASSERT_TRUE(crane.IsCarrying());

    player.HoldKey(Key::D, 1.2f);
    player.HoldKey(Key::J, 2);
    // The two containers in B3 and the one on the claw make three heights. The claw holds its load
    // by the top, so it must stop there although the key asks it to go lower.
    EXPECT_NEAR(crane.claw->GetTransform().Position().y, 3 * ShippingContainer().size.y, 0.1f);
}

TEST_F(MachineStepsTest, ATrailerThatComesInCrookedIsStillLoaded) {
    UseJob(R"({"portCrane": [["A3", "trailer"]], "stacks": {"A3": 1}})");
    Enter(ModeType::Career);
    Transform& truck = Truck().GetTransform();
    truck.SetPosition(truck.Position() + kForward * 23.0f);
    Trailer& trailer = *Truck().CoupledTrailer();
    trailer.GetTransform().SetRotation(Euler(0, 60, 0));
    // Has to follow both changes above: the truck was moved and the trailer turned by 60 degrees,
    // and this joins the two again at the hitch.
    trailer.SeatOnHitch();

    ReachCrane();
    // By the time the crane can be worked, the trailer must be in line with the truck again.
    EXPECT_LT(Angle(trailer.GetTransform().Forward(), truck.Forward()), 1);
    EXPECT_EQ(Autopilot(player).Play(), Outcome::Cleared);
}

TEST_F(MachineStepsTest, TheTruckDrivesOnAfterACutsceneThatIsWatchedOrSkippedAndAfterBothInteractions) {
    UseJob(R"({"cutscene": ["One", "Two"]}, {"fill": "grain", "at": [3.2, -5]}, {"tip": "grain"},
              {"deliver": [3.2, 28]})",
           R"("box")");
    std::vector<float> seconds;
    for (const bool watches : {true, false}) {
        Playtest::ChooseLevel(ModeType::Career, 0);
        // Enter is spelled out here without its wait for the pause button, so the pilot takes over
        // as soon as the new truck exists. In the second round the truck of the first is still
        // there, and the wait lasts until it is gone.
        const Ref<CarController> old = PlayerVehicles::Active();
        LoadingManager::StartLoading(OJX::CAREER_GAMESCENE_INDEX);
        player.WaitUntil("a new truck", [&] { return !old && PlayerVehicles::Active(); });
        Autopilot pilot(player);
        pilot.watchesCutscenes = watches;
        ASSERT_EQ(pilot.Play(), Outcome::Cleared) << pilot.Trouble();
        seconds.push_back(pilot.Seconds());
    }
    // The first time is from the round that watched the cutscene, the second from the one that
    // skipped it.
    EXPECT_GT(seconds[0], seconds[1] + 6);
}

}  // namespace
