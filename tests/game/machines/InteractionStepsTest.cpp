/*
 * Runs mission steps that take over the camera or wait for the player: a held button, a slider, a
 * cutscene and a trailer to couple. Animation and timelines drive the same gate, whose height from
 * 0 to 1 tells how far they have come. The camera's x tells who has the view, 0 in play and 50
 * during a shot. Tests add steps, let time run, work the panel through pointer helpers and then
 * check that step, screen and camera were handed back. The trailer test uses a drivable truck
 * instead.
 */
#include "engine/cameras/CameraTrack.h"
#include "engine/motion/TimelineTracks.h"
#include "game/steps/interactions/AttachTrailerStep.h"
#include "game/steps/interactions/InteractiveSteps.h"
#include "game/steps/interactions/PlayCutsceneStep.h"
#include "tests/game/machines/MachineTest.h"
#include "tests/game/mission/DrivenMissionTest.h"

using namespace Engine;
using namespace Vrell;
using namespace Vrell::LevelArchitecture::MissionSystem;

namespace {

class InteractionStepsTest : public MachineTest {
protected:
    // The play camera stays at x = 0 with priority 10 and the shot stands at 50, so one coordinate
    // is enough to tell them apart. A step has to lift the shot above that priority and let go of
    // it afterwards.
    InteractionStepsTest() {
        shot.GetTransform().SetPosition({50, 0, 0});
        Spawn<VirtualCamera>().priority = 10;
    }

    /// Ten seconds in which the gate rises by a metre.
    template <class Step>
    Step& AddTimelineStep() {
        auto& step = AddStep<Step>();
        // ExpectPlayGoesOn looks for this step to see that the mission has moved on.
        AddStep<MissionStep>("Next");
        Film(step.Owner().template AddComponent<TimelinePlayer>());
        return step;
    }
    void Film(TimelinePlayer& player) {
        player.SetTimeline(std::make_shared<Engine::Timeline>());
        // The clip hands over its progress from 0 to 1, not seconds, so the height is the share of
        // the ten seconds that has been played.
        const auto rise = [](Transform& part, float t) { part.SetLocalPosition({0, t, 0}); };
        player.SetBinding(player.GetTimeline()->AddTrack<AnimationTrack>("Gate").AddClip({0, 10}, rise), &gate);
        player.GetTimeline()->AddTrack<CameraTrack>("Shots").AddClip({0, 10}, {shot});
    }
    InteractiveAnimStep& AddAnimStep() {
        auto& controller = Spawn<InteractiveAnimController>();
        controller.controlType = UI::GamePlay::HUD::InteractiveControlType::Button;
        controller.interactiveCamera = shot;
        controller.animatorController = controller.Owner().AddComponent<Animator>();
        // The pose also gets a share from 0 to 1. The tests rely on the state lasting five
        // seconds.
        controller.animatorController->AddState({.name = "Open", .pose = [this](float t) {
                                                     gate.SetLocalPosition({0, t, 0});
                                                 }});
        auto& step = AddStep<InteractiveAnimStep>();
        step.targetAnimController = controller;
        step.animationNameOverride = "Open";
        return step;
    }
    float Height() const { return gate.LocalPosition().y; }
    float CameraX() const { return brain.GetTransform().Position().x; }
    // Expects the gate exactly at its end, so a cutscene that stops one frame short fails. The
    // camera is checked a frame later because it gives up the shot when it next updates.
    void ExpectPlayGoesOn() {
        EXPECT_NE(FindByName("Next"), nullptr);
        EXPECT_EQ(screens->Count(), 0);
        EXPECT_EQ(Height(), 1);
        Frames();
        EXPECT_EQ(CameraX(), 0);
    }

    Transform& gate = SceneObject::Create("Gate").GetTransform();
    VirtualCamera& shot = Spawn<VirtualCamera>();
};

TEST_F(InteractionStepsTest, AnAnimationAdvancesOnlyWhileItsButtonIsHeld) {
    const auto& step = AddAnimStep();
    // Gives the mission time to start the step and open its panel, which has to exist before the
    // button can be looked up.
    RunFor(1);
    const auto& button = *screens->FindWindow<AnimPanel>()->holdButton;
    Hold(button, 2);
    // With the button let go, this second must not count: 2 of 5 seconds are 0.4.
    RunFor(1);
    EXPECT_NEAR(Height(), 0.4f, 0.02f);
    EXPECT_EQ(brain.ActiveCamera(), &shot);
    // 2 + 3.2 = 5.2 seconds, just past the end.
    Hold(button, 3.2f);
    EXPECT_TRUE(step.IsComplete());
    EXPECT_EQ(screens->Count(), 0);
    EXPECT_NE(brain.ActiveCamera(), &shot);
}

TEST_F(InteractionStepsTest, AnAnimationStepThatIsEndedEarlyLeavesNothingBehind) {
    auto& step = AddAnimStep();
    RunFor(1);
    // Pressed and not released. The finger is still down when the step ends, and six more seconds
    // would finish the animation if the hold still worked.
    Press(PointOn(*screens->FindWindow<AnimPanel>()->holdButton));
    RunFor(1);
    step.EndStep();
    RunFor(6);
    // The height of the one second before the end: 1 / 5.
    EXPECT_NEAR(Height(), 0.2f, 0.02f);
    EXPECT_FALSE(step.IsComplete());
    EXPECT_EQ(screens->Count(), 0);
    EXPECT_NE(brain.ActiveCamera(), &shot);
}

TEST_F(InteractionStepsTest, TheSliderScrubsATimelineAsARate) {
    const auto& step = AddTimelineStep<Steps::InteractiveTimelineStep>();
    RunFor(1);
    EXPECT_EQ(Height(), 0) << "it never plays by itself";
    Pull(*screens->FindWindow<AnimPanel>()->horizontalSlider, 1);
    RunFor(2);
    // The slider is held at its right end. Two seconds play four of the ten, so full pull runs the
    // timeline at double speed, and the next three seconds finish it.
    EXPECT_NEAR(Height(), 0.4f, 0.02f);
    RunFor(3);
    EXPECT_TRUE(step.IsComplete());
    EXPECT_EQ(screens->Count(), 0);
}

TEST_F(InteractionStepsTest, ACutsceneEndsByItself) {
    const auto& step = AddTimelineStep<PlayCutsceneStep>();
    RunFor(9.5f);
    EXPECT_FALSE(step.IsComplete());
    EXPECT_EQ(CameraX(), 50);
    // 9.5 + 0.6 is just past the ten seconds of the clip.
    RunFor(0.6f);
    ExpectPlayGoesOn();
}

TEST_F(InteractionStepsTest, ACutsceneCanBeSkippedToItsLastFrameAfterThreeSeconds) {
    AddTimelineStep<PlayCutsceneStep>();
    RunFor(2.5f);
    const auto& skip = *screens->FindWindow<CutsceneView>()->skipButton;
    // The button exists but a pointer cannot reach it yet, which the hands report by throwing. One
    // second later, at 3.5, the same click works.
    EXPECT_THROW(Click(skip), Playtest::Blocked);
    RunFor(1);
    Click(skip);
    ExpectPlayGoesOn();
}

TEST_F(InteractionStepsTest, AnEventPlaysACutsceneOutsideAMissionThatASkipEnds) {
    // The callback switches off playing on awake while the player is being made. Set later, it
    // could come after the timeline has started.
    auto& player = Spawn<TimelinePlayer>([this](TimelinePlayer& made) {
        made.playOnAwake = false;
        Film(made);
    });
    const auto& step = player.Owner().AddComponent<PlayCutsceneStep>();
    const auto& cue = player.Owner().AddComponent<PlayCutsceneOnGameEvent>(
        [](PlayCutsceneOnGameEvent& listener) { listener.listener.Event = std::make_shared<GameEvent>(); });
    RunFor(1);
    EXPECT_EQ(Height(), 0);
    cue.listener.Event->Raise();
    // Past the three seconds before which a skip is refused.
    RunFor(3.5f);
    EXPECT_EQ(CameraX(), 50);
    Click(*screens->FindWindow<CutsceneView>()->skipButton);
    // There is no following step here, so the parts of ExpectPlayGoesOn that apply are checked one
    // by one.
    EXPECT_TRUE(step.IsComplete());
    EXPECT_EQ(screens->Count(), 0);
    EXPECT_EQ(Height(), 1);
}

TEST_F(InteractionStepsTest, AMissionThatIsDestroyedDuringACutsceneDoesNotMoveOn) {
    Note(AddTimelineStep<PlayCutsceneStep>().onStepComplete, "complete");
    RunFor(1);
    // Removes the step at once, in the middle of the shot. Its cleanup must give the camera back
    // but must not report completion, as that would move a mission on that is being torn down.
    director.steps->front()->Owner().DestroyNow();
    Frames();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(CameraX(), 0);
}

using AttachTrailerStepTest = DrivenMissionTest;

TEST_F(AttachTrailerStepTest, CouplesWhenTheTruckAndNotAPropEntersTheTrigger) {
    auto& step = AddStep<AttachTrailerStep>();
    // Stands 30 metres to the side and turned by 90 degrees, so the truck cannot couple by merely
    // driving past it.
    step.truckTrailer = TestVehicles::SpawnTrailer({30, 0, 0}, 90);
    step.autoAttach = false;
    step.targetTrigger = TestVehicles::AddZone({0, 1, 12}, {20, 2, 2});
    // Falls into the zone, which reaches 10 metres to each side, during the two seconds that
    // follow. The step must tell it from the truck.
    TestVehicles::AddCrate({8, 4, 12}, Vec3{1}, 10);
    RunFor(2);
    EXPECT_FALSE(step.IsComplete());

    ASSERT_TRUE(DriveUntil([&] { return step.IsComplete(); }));
    EXPECT_EQ(truck.CoupledTrailer(), step.truckTrailer);
    ASSERT_TRUE(DriveTo(30));
    // The trailer began at z = 0, so being past 20 shows that it is really towed and not just
    // registered as coupled.
    EXPECT_GT(step.truckTrailer->GetTransform().Position().z, 20);
}

}  // namespace
