/*
 * Plays levels in the game scene and checks how they end: cleared, failed, reset or left for the
 * menu. Tests that need a particular course replace a mode's levels with UseLevels and then call
 * Enter. From there they drive with held keys, with the autopilot or by moving the truck directly,
 * and read the outcome from the screen, the save data or the log. A retry or replay brings a new
 * truck, so AwaitNewTruck comes before the next use of Truck().
 */
#include "content/scenes/GameScene.h"
#include "content/scenes/MenuScenes.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/text/Text.h"
#include "game/profile/Selection.h"
#include "game/rules/ParkingModeManager.h"
#include "game/rules/StuntsModeManager.h"
#include "game/vehicles/VehicleDamageController.h"
#include "game/views/loading/LoadingView.h"
#include "game/world/PlayerResetManager.h"
#include "tests/content/missions/LevelTest.h"

using namespace Engine;
using namespace Vrell;
using namespace Vrell::LevelArchitecture;
using enum ModeType;

namespace {

class GameSceneTest : public LevelTest {
protected:
    static bool IsGameOver() { return Playtest::Player::Reachable("RETRY") != nullptr; }

    static bool Shows(std::string_view words) {
        return std::ranges::any_of(FindAll<Text>(),
                                   [&](const Text* text) { return text->GetText().find(words) != std::string::npos; });
    }

    static auto MusicPlaying() {
        // Counting the sources, not just asking whether one plays, lets a test that expects 1
        // catch both silence and two tracks at once.
        return std::ranges::count_if(FindAll<AudioSource>(),
                                     [](const AudioSource* source) { return source->isMusic && source->IsPlaying(); });
    }

    bool ReachesTheMenu() {
        return RunUntil([] { return Scenes::Find(Content::MenuScenes::kMenu) != nullptr; });
    }

    bool HoldUntil(std::initializer_list<Key> keys, const std::function<bool()>& condition, float limitSeconds) {
        for (const Key key : keys) Input::FeedKey(key, true);
        // The result is kept until the keys are up again, so even a timeout leaves no key pressed
        // for the steps that follow.
        const bool held = RunUntil(condition, limitSeconds);
        for (const Key key : keys) Input::FeedKey(key, false);
        return held;
    }

    // Needs the failure screen to be open. The stars are read from level 0, which suits callers
    // that gave the mode a single level.
    void RetryAndClear() {
        player.Click("RETRY");
        AwaitNewTruck();
        EXPECT_EQ(Autopilot(player).Play(), Outcome::Cleared);
        EXPECT_EQ(SaveManager::GetLocalLevelData(static_cast<int>(Selection::ActiveMode()), 0).starsAchieved, 3);
    }
};

TEST_F(GameSceneTest, ANewProfileThatEntersItDirectlyPlaysTheFirstJob) {
    Scenes::Load(Content::GameScene::kSceneName);
    AwaitNewTruck();
    EXPECT_EQ(Selection::ActiveMode(), Career);
    EXPECT_NE(LoadingManager::Instance(), nullptr);
    EXPECT_TRUE(HoldUntil(
        {Key::Up}, [] { return Truck().ForwardSpeed() > 20; }, 5));
}

TEST_F(GameSceneTest, TheLoadingViewStaysUntilThereIsALevelToSee) {
    Enter(EasyParking);
    const Ref<CarController> old = Truck();
    player.Click("PAUSE");
    player.Click("RESTART");
    // The wait below also accepts that there is no view at all, so without these frames it could
    // end before the restart has shown one.
    player.Frames(2);
    EXPECT_TRUE(RunUntil([] {
        const auto* view = FindFirst<UI::LoadingView>();
        return !view || view->canvasGroup()->alpha < 1;
    }));
    // The reference to the truck from before RESTART must be empty by now, or the view cleared
    // while the old level was still there.
    EXPECT_FALSE(old);
    EXPECT_NE(PlayerVehicles::Active(), nullptr);
}

TEST_F(GameSceneTest, ClearedLevelsLeaveCashStarsAndUnlocksOnDisk) {
    constexpr std::array kModes{Career, EasyParking, HardParking, StuntMode};
    int cash = SaveManager::Data().cash;
    for (const ModeType mode : kModes) {
        Enter(mode);
        for (const int level : {0, 1}) {
            SCOPED_TRACE(Selection::Level()->levelName);
            // Added before the level is played, while Selection::Level() is still the one whose
            // reward is due. Career pays a flat 2000 here, the other modes what their level
            // states.
            cash += mode == Career ? 2000 : Selection::Level()->rewardAmount;
            ASSERT_EQ(Autopilot(player).Play(), Outcome::Cleared);
            // The second level ends the mode without NEXT LEVEL, as the next mode is entered from
            // outside.
            if (level == 1) break;
            player.Click("NEXT LEVEL");
            AwaitNewTruck();
        }
    }

    Relaunch();
    EXPECT_EQ(SaveManager::Data().cash, cash);
    for (const ModeType mode : kModes) {
        // Levels 0 and 1 were cleared, so the next one open is index 2.
        EXPECT_EQ(SaveManager::GetModeData(mode).highestUnlockedLevelIndex, 2);
        for (const int level : {0, 1})
            EXPECT_EQ(SaveManager::GetLocalLevelData(static_cast<int>(mode), level).starsAchieved, 3);
    }
}

TEST_F(GameSceneTest, TooManyHitsFailAParkingLevelAndARetryStartsClean) {
    UseLevels(EasyParking, R"({"name": "Test", "text": "Go", "start": [0, -60], "limits": [0, 1, 2],
        "course": [{"straight": 60}, {"bay": "instant"}]})");
    Enter(EasyParking);
    // Steering right under throttle takes the truck off the straight and into its hits. The third
    // entry of "limits" is 2, and the second hit ends the level.
    ASSERT_TRUE(HoldUntil({Key::Up, Key::Right}, IsGameOver, 30));
    EXPECT_EQ(ParkingModeManager::Instance()->HitsCount(), 2);
    EXPECT_TRUE(Shows("Too many hits"));
    EXPECT_EQ(SaveManager::Data().levelsCleared, 0);
    RetryAndClear();
    EXPECT_EQ(VehicleDamageController::Instance()->hitCounter, 0);
}

TEST_F(GameSceneTest, DawdlingFailsAStuntLevelAndARetryRestartsTheClock) {
    UseLevels(
        StuntMode,
        R"({"name": "Test", "text": "Go", "start": [0, 0], "limits": [12, 14, 16], "course": [{"straight": 40}]})");
    Enter(StuntMode);
    // No key is pressed, so the clock runs to the last limit, 16 seconds. The wait of 20 leaves 4
    // to spare for the failure screen.
    ASSERT_TRUE(RunUntil(IsGameOver, 20));
    EXPECT_NEAR(StuntsModeManager::Instance()->ElapsedTime, 16, 0.1f);
    EXPECT_TRUE(Shows("Time is up"));
    RetryAndClear();
}

TEST_F(GameSceneTest, TimeRunningOutBehindTheLoadingViewDoesNotFreezeTheMenu) {
    Enter(StuntMode);
    EXPECT_EQ(MusicPlaying(), 1);
    player.Click("PAUSE");
    // Leaves 0.2 seconds on the clock, so that the limit falls due about when MENU takes the level
    // away.
    StuntsModeManager::Instance()->ElapsedTime = StuntsModeManager::Instance()->maxTimeAllowed - 0.2f;
    player.Click("MENU");
    ASSERT_TRUE(ReachesTheMenu());
    // Time scale and music outlast a scene change, so a level that failed late would show here as
    // a stopped menu or a wrong number of tracks.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(MusicPlaying(), 1);
}

TEST_F(GameSceneTest, ASlowerReplayShowsWhatItEarnedAndTheLastLevelEndsInTheMenu) {
    UseLevels(StuntMode, R"({"name": "Test", "text": "Go", "start": [0, 0], "reward": 750, "limits": [12, 40, 60],
        "course": [{"straight": 40}]})");
    Enter(StuntMode);
    ASSERT_EQ(Autopilot(player).Play(), Outcome::Cleared);
    EXPECT_TRUE(Shows("+750"));
    EXPECT_FALSE(Shows("This run"));

    player.Click("REPLAY");
    AwaitNewTruck();
    // Standing still for 12 seconds uses up the first limit. The run then ends between 12 and 40
    // seconds, which earns 2 stars of 3.
    RunFor(12);
    ASSERT_EQ(Autopilot(player).Play(), Outcome::Cleared);
    EXPECT_TRUE(Shows("This run earned 2 of 3"));
    player.Click("FINISH");
    EXPECT_TRUE(ReachesTheMenu());
}

TEST_F(GameSceneTest, FallingShortOfAJumpPutsTheTruckBackWhereItCanStillMakeIt) {
    UseLevels(StuntMode,
              R"({"name": "Test", "text": "Go", "start": [0, -100], "course": [{"straight": 30}, {"jump": 22}]})");
    Enter(StuntMode);
    const auto hasFallen = [this] { return Logged("Resetting vehicle") > 0; };
    // This condition also drives: each time it is asked it presses or lifts Up, which holds the
    // truck near a speed of 30, too slow for the jump of 22.
    const auto creep = [&] {
        Input::FeedKey(Key::Up, Truck().Speed() < 30);
        return hasFallen();
    };
    ASSERT_TRUE(HoldUntil({Key::Up}, creep, 40));
    RunFor(3);
    const Vec3 checkpoint = PlayerResetManager::Instance()->CurrentCheckpoint()->Position();
    EXPECT_LT(glm::distance(Truck().GetTransform().Position(), checkpoint), 0.5f);
    EXPECT_EQ(Autopilot(player).Play(), Outcome::Cleared);
    // Still one reset after the autopilot's run, so the checkpoint left enough road to clear the
    // jump at the first try.
    EXPECT_EQ(Logged("Resetting vehicle"), 1);
}

TEST_F(GameSceneTest, ATruckThatHangsOverTheEdgeOfARaisedRoadIsPutBack) {
    UseLevels(StuntMode, R"({"name": "Test", "text": "Go", "start": [0, 0], "course": [{"straight": 80}]})");
    Enter(StuntMode);
    RunFor(4);
    // Standing on the road for 4 seconds must not count as being stuck, or the reset awaited below
    // would prove nothing.
    ASSERT_EQ(Logged("Resetting vehicle"), 0);
    Transform& pose = Truck().GetTransform();
    pose.SetPosition({4.3f, 2, 50});
    ASSERT_TRUE(RunUntil([this] { return Logged("Resetting vehicle") > 0; }, 8));
    EXPECT_GT(pose.Position().y, 0) << "it fell off instead";
}

TEST_F(GameSceneTest, ATruckOnItsRoofIsPutBackOnItsWheels) {
    Enter(Career);
    Transform& pose = Truck().GetTransform();
    // Lifted by 4 before it is rolled over, so that the roof does not start inside the ground.
    pose.SetPositionAndRotation(pose.Position() + kUp * 4.0f, pose.Rotation() * Euler(0, 0, 180));
    RunFor(6);
    // An upward part of 0.99 allows a lean of about 8 degrees.
    EXPECT_GT(pose.Up().y, 0.99f);
    EXPECT_TRUE(HoldUntil(
        {Key::Up}, [] { return Truck().ForwardSpeed() > 20; }, 5));
}

TEST_F(GameSceneTest, ATruckThatCanGoNoFurtherEndsTheLevel) {
    UseLevels(Career, R"({"name": "Test", "environment": "Desert", "start": "Depot", "steps": [{"drive": ["Mine"]}]})");
    Enter(Career);
    Truck().fuel = 0;
    ASSERT_TRUE(RunUntil(IsGameOver));
    player.Click("RETRY");
    AwaitNewTruck();
    // Five quiet seconds show that the retry did not inherit the empty tank.
    EXPECT_FALSE(RunUntil(IsGameOver, 5));
}

TEST_F(GameSceneTest, APreciseBayWantsTheTruckOnItsMarks) {
    UseLevels(HardParking,
              R"({"name": "Test", "text": "Go", "start": [0, 0], "course": [{"bay": "precise", "width": 12}]})");
    Enter(HardParking);
    const auto isParkedAt = [this](float right, float ahead) {
        // Moves the truck straight there and gives the bay a second to accept it. The count of
        // cleared levels does not go down again, so places that must be refused have to be tried
        // first.
        Truck().GetTransform().SetPosition({right, 0, ahead});
        return RunUntil([] { return SaveManager::Data().levelsCleared > 0; }, 1);
    };
    // The bay's middle is at 0 across and 10 ahead. Being 3 short is refused, and so is 1 to the
    // side, while 0.4 to the side and 0.6 short passes.
    EXPECT_FALSE(isParkedAt(0, 7));
    EXPECT_FALSE(isParkedAt(1, 10));
    EXPECT_TRUE(isParkedAt(0.4f, 9.4f));

    // Once parked it stays there, whatever is pressed.
    player.Press(Key::R);
    RunFor(3);
    EXPECT_NEAR(Truck().GetTransform().Position().z, 10, 0.5f);
}

}  // namespace
