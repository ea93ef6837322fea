/*
 * Drives a truck through trigger zones to check the steps that wait for an arrival, together with
 * the lines, route and pointer that lead the player there. The fixture attaches guidance to two
 * line renderers and notes checkpoints as "number/total" and objectives as "success". Tests add a
 * step, move the truck or a load, and compare the noted events with what the guidance shows at
 * that moment. Several also check what is left once a step or mission has ended.
 */
#include "game/steps/objectives/CheckpointSequenceStep.h"
#include "game/steps/objectives/TriggerObjectiveStep.h"
#include "game/world/guidance/MinimapCheckpointPathRenderer.h"
#include "game/world/guidance/MissionWaypointArrow.h"
#include "game/world/guidance/StandaloneWaypointArrow.h"
#include "game/world/guidance/WaypointArrowLookAt.h"
#include "tests/game/mission/DrivenMissionTest.h"

using namespace Engine;
using namespace TestVehicles;
using testing::ElementsAre;

namespace Vrell::LevelArchitecture::MissionSystem::Steps {
namespace {

class ObjectiveStepsTest : public DrivenMissionTest {
protected:
    ObjectiveStepsTest() {
        line.Owner().AddComponent<MissionWaypointArrow>();
        route.Owner().AddComponent<MinimapCheckpointPathRenderer>();
        Hub::OnCheckpointReached.Subscribe(
            &director, [this](int index, int total) { heard.push_back(fmt::format("{}/{}", index, total)); });
        Note(Hub::OnObjectiveSuccess, "success");
    }

    static BoxCollider& Gate(float z) { return AddZone({0, 2, z}, {10, 4, 1}); }
    // Reads the opacity of the box drawn below a gate, so it may be called only while the gate has
    // its visuals.
    static float Glow(const Collider& gate) { return gate.Owner().GetComponentInChildren<BoxShape>()->color.a; }

    // Member initializers run before the constructor's body, so both lines exist when the guidance
    // components are attached to them.
    LineRenderer& line = Spawn<LineRenderer>();
    LineRenderer& route = Spawn<LineRenderer>();
};

TEST_F(ObjectiveStepsTest, CheckpointsAreClearedInOrderByThePlayerAloneWithGuidanceToTheLiveOne) {
    auto& step = AddStep<CheckpointSequenceStep>();
    // The empty slot keeps its number, so the notes go from 1/4 to 3/4. The gate at 8 comes last
    // although the truck meets it first, so driving through it early must not count.
    step.checkpoints = {Gate(20), nullptr, Gate(40), Gate(8)};
    step.requirePlayerVehicle = true;
    // The crate lies within the gate at 20, which only the player's vehicle may clear.
    AddCrate({4, 3, 20}, Vec3(1), 10);
    ASSERT_TRUE(DriveTo(10));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(line.positions.back(), Vec3(0, 3, 20));
    EXPECT_EQ(route.positions.size(), 3u);
    // The live gate glows most, the next one faintly and later ones not at all. The empty slot is
    // passed over, so index 2 is the next one.
    EXPECT_GT(Glow(*step.checkpoints[0]), 0.1f);
    EXPECT_NEAR(Glow(*step.checkpoints[2]), 0.03f, 1e-4f);
    EXPECT_EQ(Glow(*step.checkpoints[3]), 0);

    ASSERT_TRUE(DriveTo(25));
    EXPECT_EQ(Glow(*step.checkpoints[0]), 0);
    // Now the last gate is next in line, and it is shown brighter than a middle gate was, 0.12
    // against 0.03.
    EXPECT_NEAR(Glow(*step.checkpoints[3]), 0.12f, 1e-4f);
    EXPECT_THAT(route.positions, ElementsAre(Vec3(0, 0, 40), Vec3(0, 0, 8)));

    ASSERT_TRUE(DriveTo(40));
    // The last gate lies behind the truck, so the truck is put there instead of being driven back.
    Place({0, 0, 8});
    RunFor(0.2f);
    EXPECT_THAT(heard, ElementsAre("1/4", "3/4", "4/4"));
    EXPECT_TRUE(step.IsComplete());
    EXPECT_FALSE(line.IsEnabled());
    EXPECT_TRUE(route.positions.empty());
    EXPECT_FALSE(FindFirst<TriggerVisuals>(Inactive::Include));
}

TEST_F(ObjectiveStepsTest, AFailedMissionLeavesNoObjectiveLive) {
    auto& checkpoints = AddStep<CheckpointSequenceStep>();
    checkpoints.checkpoints = {Gate(8), Gate(40)};
    checkpoints.toggleCheckpointActiveStates = true;
    Frames();
    // With toggling on, the gates still to come are switched off. The failed mission has to switch
    // them on again, which is checked at the end.
    EXPECT_FALSE(checkpoints.checkpoints[1]->IsLive());
    director.FailMission();
    auto& objective = StepBelow<TriggerObjectiveStep>(director);
    objective.targetTrigger = Gate(8);
    // Started and ended without anything arriving, so it must stop listening: the truck goes
    // through this gate below and nothing may be noted.
    objective.StartStep();
    objective.EndStep();

    ASSERT_TRUE(DriveTo(10));
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(checkpoints.checkpoints[1]->IsLive());
    EXPECT_FALSE(FindFirst<TriggerVisuals>(Inactive::Include));
}

TEST_F(ObjectiveStepsTest, CheckpointsAreSpreadAlongASplineEitherWay) {
    auto& step = AddStep<CheckpointSequenceStep>();
    step.splinePath = Spawn<Spline>();
    step.splinePath->path = SplinePath({{0, 0, 0}, {260, 0, 0}});
    step.AutoGenerateFromSpline();
    ASSERT_EQ(step.checkpoints.size(), 6u);
    // Both ends carry a checkpoint, so six of them leave five equal gaps: 260 / 5 = 52.
    EXPECT_NEAR(step.checkpoints[1]->GetTransform().Position().x, 52, 0.5f);

    step.invertCheckpoints = true;
    // A spacing of zero must not divide by zero or loop forever. It results in three checkpoints
    // here.
    step.distanceBetweenCheckpoints = 0;
    step.AutoGenerateFromSpline();
    // Searching again finds three and not nine, so the six from the first run were removed.
    step.AutoFindCheckpoints();
    ASSERT_EQ(step.checkpoints.size(), 3u);
    EXPECT_NEAR(step.checkpoints[0]->GetTransform().Position().x, 260, 0.01f);
    EXPECT_NEAR(step.checkpoints[0]->GetTransform().Forward().x, -1, 0.01f);
}

TEST_F(ObjectiveStepsTest, OnlyTheRequiredLoadCompletesADeliveryAndIsSnappedIntoPlace) {
    RigidBody& load = AddCrate({20, 0.5f, 0}, Vec3(1), 50);
    auto& step = AddStep<TriggerObjectiveStep>();
    step.targetTrigger = Gate(8);
    step.requiredObject = load.Owner();
    step.showWaypointArrow = step.stickObjectToTrigger = step.useTweenAlignment = true;
    // The truck passes through the gate at 8 on its way, which must not complete a delivery that
    // asks for the load.
    ASSERT_TRUE(DriveTo(14));
    EXPECT_FALSE(step.IsComplete());
    EXPECT_NEAR(line.positions.front().x, 20, 0.1f);

    // The load starts above the gate, whose top is at 4, and falls into it. The 2 s cover both the
    // fall and the alignment.
    load.GetTransform().SetPosition({3, 6, 8});
    RunFor(2);
    EXPECT_THAT(heard, ElementsAre("success"));
    EXPECT_EQ(load.GetTransform().Parent(), &step.targetTrigger->GetTransform());
    EXPECT_LT(glm::length(load.GetTransform().LocalPosition()), 0.01f);
}

TEST_F(ObjectiveStepsTest, TheTruckCanBeHeldOnAMarkWhenItArrives) {
    auto& step = AddStep<TriggerObjectiveStep>();
    step.GetTransform().SetPosition({0, 0, 10});
    step.CreateTargetTrigger();
    step.stickTruckToTrigger = true;
    // The mark is set apart from the trigger at z = 10, so the final position shows that the truck
    // was moved to the mark and not to the trigger.
    step.truckAlignTarget = director.Owner().AddChild("Mark", {1, 0, 12}).GetTransform();
    ASSERT_TRUE(DriveUntil([&] { return step.IsComplete(); }));
    RunFor(1);
    EXPECT_LT(glm::distance(truck.GetTransform().Position(), Vec3(1, 0, 12)), 0.01f);
    EXPECT_FALSE(truck.canControl);
}

TEST_F(ObjectiveStepsTest, TheGuidanceLineSurvivesAnInterruptedFadeAndGoesWithItsTarget) {
    auto& arrow = Spawn<StandaloneWaypointArrow>();
    arrow.startPoint = arrow.GetTransform();
    arrow.endNode = director.Owner().AddChild("Goal", {20, 0, 0}).AddComponent<StandaloneWaypointNode>();
    arrow.showOnStart = true;
    RunFor(0.6f);
    arrow.HideArrow();
    RunFor(0.3f);
    // The swap comes while the line is still fading out. The old fade must not finish afterwards
    // and hide the line or leave it half transparent.
    arrow.SwapDirection();
    RunFor(0.6f);
    EXPECT_TRUE(line.IsEnabled());
    EXPECT_EQ(line.endColor.a, 1);
    // After the swap the line begins at the goal, x = 20. Its texture repeats once every 2 m, so
    // 20 m give a scale of 10.
    EXPECT_EQ(line.positions.front().x, 20);
    EXPECT_FLOAT_EQ(line.material->uvScale.x, 10);

    SceneObject& fleeting = SceneObject::Create("Fleeting");
    arrow.ChangeTarget(&fleeting.GetTransform());
    // The arrow still refers to this target, so it has to notice the loss and fade out.
    fleeting.Destroy();
    RunFor(0.6f);
    EXPECT_FALSE(line.IsEnabled());
}

TEST_F(ObjectiveStepsTest, ThePointerTurnsLevelTowardsTheLiveCheckpointAndShowsOnlyThen) {
    auto& mesh = Spawn<MeshRenderer>();
    mesh.Owner().AddComponent<WaypointArrowLookAt>();
    EXPECT_FALSE(mesh.IsEnabled());
    // The checkpoint is 30 m up and 50 m to the left. Aiming straight at it would tilt the pointer
    // by about 31 degrees, far more than the 1 degree allowed, so the height has to be ignored.
    AddStep<CheckpointSequenceStep>().checkpoints = {AddZone({-50, 30, 0}, Vec3(1))};
    RunFor(2);
    EXPECT_TRUE(mesh.IsEnabled());
    EXPECT_LT(Angle(mesh.GetTransform().Forward(), -kRight), 1);
    // No frame runs before the check, so the pointer must hide as soon as the step ends.
    director.SkipCurrentStep();
    EXPECT_FALSE(mesh.IsEnabled());
}

}  // namespace
}  // namespace Vrell::LevelArchitecture::MissionSystem::Steps
