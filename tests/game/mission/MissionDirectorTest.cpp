/*
 * Checks the order in which a mission director starts, ends and announces its steps, how add-ons,
 * step groups and failure alter that order, and which mission a loaded game scene plays. Director
 * tests add their steps before the first frame, then complete them by hand or let them complete
 * themselves. Signals append words to `heard`, so a single list comparison covers both what
 * happened and in which order. The scene tests choose a level in the profile first, because the
 * scene reads that choice while loading.
 */
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/catalogue/OJX.h"
#include "game/mission/GameModeBootstrapper.h"
#include "game/mission/GameOverUI.h"
#include "game/mission/MissionDirectorAddon.h"
#include "game/mission/StepGroups.h"
#include "tests/game/mission/MissionTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace Vrell::LevelArchitecture::MissionSystem {
namespace {

// Completes inside its own StartStep, so the director is called back before the start has
// returned. The base call comes first, so that the step has begun by the time it completes.
struct InstantStep : MissionStep {
    void StartStep() override {
        MissionStep::StartStep();
        CompleteStep();
    }
};

// Ends only when a test says so, and counts the updates it is given.
struct WaitingStep : MissionStep {
    int ticks = 0;
    void UpdateStep() override { ++ticks; }
};

// Records each callback as a word, so that the order of calls can be compared as one string. With
// `beginsAtOnce` it calls back into the director while the director is still announcing the start.
struct Addon : MissionDirectorAddon {
    bool blocks = false;
    bool beginsAtOnce = false;
    std::string calls;

    void Initialize(MissionDirector& director) override {
        // Nothing in this struct sets Director, so OnMissionStart depends on the base call for it.
        MissionDirectorAddon::Initialize(director);
        calls += "init ";
    }
    bool BlocksMissionStart() override {
        calls += "asked ";
        return blocks;
    }
    void OnMissionStart() override {
        calls += "start ";
        if (beginsAtOnce) Director->BeginStepExecution();
    }
    void OnMissionComplete() override { calls += "complete "; }
    void OnMissionFailed() override { calls += "failed "; }
};

class MissionDirectorTest : public MissionTest {
protected:
    MissionDirectorTest() {
        // Builds a listener that puts a prefix before the step's name and ignores the second
        // argument.
        const auto named = [this](const char* what) {
            return [this, what](const std::string& name, const std::string&) { heard.push_back(what + name); };
        };
        Hub::OnMissionStepStarted.Subscribe(&director, named("start "));
        Hub::OnMissionStepCompleted.Subscribe(&director, named("done "));
        Hub::OnObjectiveUpdated.Subscribe(&director, [this](const std::string& text) { heard.push_back(text); });
        Note(Hub::OnMissionCompleted, "won");
        Note(Hub::OnMissionFailed, "lost");
    }
};

TEST_F(MissionDirectorTest, TheNextStepStartsBeforeTheHubHearsOfTheLastOnesCompletion) {
    AddStep<InstantStep>("A");
    AddStep<InstantStep>("B").objectiveText = "Drive";
    director.steps->emplace_back();
    AddStep<InstantStep>("C");
    EXPECT_EQ(director.GetCurrentStepIndex(), -1);
    Frames();
    // Each step completes within its own start, and the director moves on before it announces
    // that, so the calls nest: A starts B, B starts C across the gap, and C wins the mission. The
    // completions then come out innermost first. B's objective text is heard before its start.
    EXPECT_THAT(heard, ElementsAre("start A", "Drive", "start B", "start C", "won", "done C", "done B", "done A"));
    EXPECT_EQ(Logged("Step 2 is missing"), 1);
    // The list has four entries, the gap included, so a finished mission stands at index 4, one
    // past the last.
    EXPECT_EQ(director.GetCurrentStepIndex(), 4);
    EXPECT_EQ(Hub::CurrentMissionSteps(), director.steps);
}

TEST_F(MissionDirectorTest, OnlyTheCurrentStepIsActiveAndTicked) {
    auto& first = AddStep<WaitingStep>("A");
    auto& second = AddStep<WaitingStep>("B");
    // Activated out of turn, to show that the director switches a waiting step off again.
    second.Owner().SetActive(true);
    Frames(3);
    EXPECT_TRUE(first.IsLive());
    EXPECT_FALSE(second.IsLive());

    second.CompleteStep();  // Out of turn, and so forgotten when its turn comes.
    first.CompleteStep();
    first.CompleteStep();
    Frames(2);
    EXPECT_EQ(director.GetCurrentStep(), &second);
    EXPECT_FALSE(first.IsLive());
    // The first step is ticked on each of its three frames, the one it started on included, and
    // the second on both frames since. The repeated completion above didn't move the mission on
    // twice.
    EXPECT_EQ(first.ticks, 3);
    EXPECT_EQ(second.ticks, 2);
}

TEST_F(MissionDirectorTest, ABlockingAddonHoldsTheFirstStepBack) {
    AddStep<WaitingStep>("A");
    auto& blocker = director.Owner().AddComponent<Addon>([](Addon& addon) { addon.blocks = true; });
    auto& other = director.Owner().AddComponent<Addon>();
    Frames(2);
    EXPECT_THAT(heard, IsEmpty());
    // Both add-ons hear of the start, although the first one refuses. That refusal ends the
    // asking, so the second is never asked.
    EXPECT_EQ(blocker.calls, "init start asked ");
    EXPECT_EQ(other.calls, "init start ");

    director.BeginStepExecution();
    // A second call is ignored, and the step starts once.
    director.BeginStepExecution();
    EXPECT_THAT(heard, ElementsAre("start A"));
}

TEST_F(MissionDirectorTest, StartedByItsOwnerItCollectsStepsAndAddonsFirstAndOnlyOnce) {
    director.playOnAwake = false;
    // The step sits on the director's own object and isn't put in its list, so StartMission has to
    // find it.
    auto& step = director.Owner().AddComponent<WaitingStep>();
    // Either flag would switch off the step's object, which here is the director's as well.
    step.disableBeforeStart = step.disableAfterComplete = false;
    auto& addon = director.Owner().AddComponent<Addon>([](Addon& each) { each.beginsAtOnce = true; });
    director.StartMission();
    Frames(2);
    step.CompleteStep();
    EXPECT_THAT(heard, ElementsAre("start MissionDirector", "won", "done MissionDirector"));
    // A single "init" and a single "start" show that the frames after StartMission don't set the
    // mission up again, even though the add-on began the steps itself.
    EXPECT_EQ(addon.calls, "init start asked complete ");
}

TEST_F(MissionDirectorTest, FailureStopsTheGameUntilTheRestartButtonLoadsTheSceneAgain) {
    int loads = 0;
    Scenes::Register(
        "Game", [&] { ++loads; }, OJX::CAREER_GAMESCENE_INDEX);
    using UI::GamePlay::GameOverUI;
    auto& screens = AddScreens({BareView<GameOverUI>(
        [](GameOverUI& view) { view.restartButton = view.Owner().AddChild("Retry").AddComponent<Button>(); })});
    auto& step = AddStep<WaitingStep>("A");
    AddStep<WaitingStep>("B");
    Frames();

    director.FailMission();
    EXPECT_FALSE(step.IsLive());
    EXPECT_FALSE(step.IsComplete());
    EXPECT_EQ(Time::Scale(), 0);
    // A late completion is still announced, but the failed mission doesn't go on to B.
    step.CompleteStep();
    EXPECT_THAT(heard, ElementsAre("start A", "lost", "done A"));

    screens.FindWindow<GameOverUI>()->restartButton->onClick.Raise();
    Frames(2);
    // Without the scale back at 1, the reloaded scene would stand still.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(loads, 1);
}

TEST_F(MissionDirectorTest, AParallelGroupWaitsForAllOrForTheFirst) {
    auto& all = AddStep<Steps::ParallelStepGroup>("All");
    StepBelow<InstantStep>(all, "A");
    auto& slow = StepBelow<WaitingStep>(all, "B");
    all.PickupParallelSteps();
    // An empty entry, which must not keep the group waiting.
    all.parallelSteps.emplace_back();
    auto& any = AddStep<Steps::ParallelStepGroup>("Any");
    auto& loser = StepBelow<WaitingStep>(any, "C");
    auto& winner = StepBelow<WaitingStep>(any, "D");
    any.PickupParallelSteps();
    any.requireAllToComplete = false;
    Note(loser.OnStepEndedEvent, "ended C");

    Frames(2);
    // A completes during its own start, before B is started. The group goes on waiting for B and
    // passes its updates on, hence the two ticks.
    EXPECT_THAT(TakeHeard(), ElementsAre("start All", "start A", "done A", "start B"));
    EXPECT_EQ(slow.ticks, 2);
    slow.CompleteStep();
    EXPECT_THAT(TakeHeard(), ElementsAre("done B", "start Any", "start C", "start D", "done All"));
    winner.CompleteStep();
    // One completion is enough for this group. The loser is ended without completing, so there is
    // "ended C" but no "done C".
    EXPECT_THAT(TakeHeard(), ElementsAre("done D", "ended C", "won", "done Any"));
}

TEST_F(MissionDirectorTest, ASerialGroupPassesOverGapsAndASkipEndsItsRunningChild) {
    auto& skipped = AddStep<Steps::SerialStepGroup>("Skipped");
    auto& running = StepBelow<WaitingStep>(skipped, "A");
    skipped.serialSteps = {running, StepBelow<InstantStep>(skipped, "Never")};
    AddStep<Steps::SerialStepGroup>("Empty");
    auto& group = AddStep<Steps::SerialStepGroup>("Group");
    auto& last = StepBelow<WaitingStep>(group, "C");
    group.serialSteps = {StepBelow<InstantStep>(group, "B"), nullptr, last};
    Frames();
    TakeHeard();

    director.SkipCurrentStep();
    EXPECT_EQ(Logged("[CheatMode] Skipping step 1: Skipped"), 1);
    // The skip ends A, so "Never" isn't started, and neither A nor its group is announced as done.
    // The empty group completes at once and starts the next group from within its own start, which
    // is why "done Empty" comes last.
    EXPECT_THAT(TakeHeard(), ElementsAre("start Empty", "start Group", "start B", "done B", "start C", "done Empty"));
    // The skipped child's late completion is announced but has no effect on the mission.
    running.CompleteStep();
    last.CompleteStep();
    EXPECT_THAT(TakeHeard(), ElementsAre("done A", "done C", "won", "done Group"));
}

/// Loads a game scene with a parking group, a career group and two directors placed in it.
class GameSceneTest : public MissionTest {
protected:
    // Counts OnCreate calls, which shows whether an object was ever brought to life rather than
    // merely hidden afterwards.
    struct CountsCreations : Component {
        int created = 0;
        void OnCreate() override { ++created; }
    };

    // One waiting step holds a mission at index 0, so the tests can see that it has started.
    static void GiveAStep(MissionDirector& mission) { mission.steps->emplace_back(StepBelow<WaitingStep>(mission)); }

    void LoadGameScene() {
        Scenes::Register("Game", [this] {
            parking = Spawn<CountsCreations>();
            career = Spawn<CountsCreations>();
            auto& controller = Spawn<MissionLevelController>();
            controller.missions = {Spawn<MissionDirector>(GiveAStep), Spawn<MissionDirector>(GiveAStep)};
            auto& bootstrapper = Spawn<GameModeBootstrapper>();
            bootstrapper.missionLevelController = controller;
            bootstrapper.modeGroups = {{ModeType::EasyParking, {parking->Owner()}},
                                       {ModeType::Career, {career->Owner()}}};
        });
        Scenes::Load("Game");
        Frames();
    }

    Ref<CountsCreations> parking;
    Ref<CountsCreations> career;
};

TEST_F(GameSceneTest, PlaysTheSelectedLevelsTemplateWithOnlyItsModesObjects) {
    LevelData& level = SelectLevel(ModeType::EasyParking, 1);
    level.missionTemplate = Template::Of<MissionDirector>("Second level", GiveAStep);
    LoadGameScene();
    MissionDirector* mission = MissionLevelController::Instance()->ActiveMission();
    // The two directors placed in the scene are no longer found; the one made from the template is
    // all that is left.
    ASSERT_THAT(FindAll<MissionDirector>(), ElementsAre(mission));
    EXPECT_EQ(mission->Name(), "Second level");
    EXPECT_EQ(mission->levelData.get(), &level);
    EXPECT_EQ(mission->GetCurrentStepIndex(), 0);
    EXPECT_EQ(parking->created, 1);
    // The other mode's group was switched off before its components were created, so it never ran.
    EXPECT_EQ(career->created, 0);
}

TEST_F(GameSceneTest, ALevelWithoutATemplateFallsBackToTheScenesList) {
    // Pairs of the selected level and the scene mission that plays. Index 2 is valid among the
    // three levels but not among the two missions, so the first one plays and an error is logged.
    for (const auto& [selected, played] : {std::pair{1, 1}, {2, 0}}) {
        SelectLevel(ModeType::Career, selected);
        LoadGameScene();
        auto& controller = *MissionLevelController::Instance();
        EXPECT_EQ(controller.ActiveMission(), controller.missions[played]);
        EXPECT_EQ(controller.ActiveMission()->GetCurrentStepIndex(), 0);
        EXPECT_EQ(TakeError("out of bounds"), selected != played);
    }
}

}  // namespace
}  // namespace Vrell::LevelArchitecture::MissionSystem
