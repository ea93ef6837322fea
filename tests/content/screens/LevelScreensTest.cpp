/*
 * Follows a level through its interruptions and endings: the pause menu, level completion, a wreck
 * and a cutscene. Each case answers a screen with clicks or keys, then checks which screen is on
 * top, whether time runs and what has been saved. Leaving a level destroys its HUD, so the cases
 * that reload wait for the HUD reference to empty before going on.
 */
#include <gmock/gmock.h>

#include "game/hud/screens/ContinueWithRewardUI.h"
#include "game/hud/screens/CutsceneView.h"
#include "game/hud/screens/LevelClearUI.h"
#include "game/mission/GameOverUI.h"
#include "game/profile/SaveManager.h"
#include "game/profile/Selection.h"
#include "game/vehicles/VehicleDamageController.h"
#include "tests/content/screens/HudTest.h"

using namespace Engine;
using namespace Vrell;
using namespace Vrell::UI::GamePlay;
using testing::ElementsAre;

namespace {

using LevelScreensTest = HudTest;

TEST_F(LevelScreensTest, EscapeWalksIntoThePauseAndOutOfItOneScreenAtATime) {
    Press(Key::Escape);
    Click("SETTINGS");
    RunFor(0.5f);
    Press(Key::Escape);
    RunFor(0.5f);
    // The first Escape back closes only the settings; the pause under them still holds time at 0.
    EXPECT_EQ(Time::Scale(), 0);
    Press(Key::Escape);
    Frames(3);
    EXPECT_EQ(Time::Scale(), 1);
    // Opening and closing the settings adds no state of its own.
    EXPECT_THAT(states, ElementsAre("PAUSE_MENU", "GAMEPLAY_HUD"));
}

TEST_F(LevelScreensTest, NextLevelIsSavedAndTheLastOneLeadsToTheMenu) {
    SelectTestLevel(ModeType::EasyParking, 1);
    auto& screen = Show<LevelClearUI>();
    screen.Setup(2, {});
    // Two stars were given, so index 1 is the last one lit and index 2 stays dark.
    EXPECT_TRUE(screen.starObjects[1]->IsActiveSelf());
    EXPECT_FALSE(screen.starObjects[2]->IsActiveSelf());
    Click("NEXT LEVEL");
    ASSERT_TRUE(RunUntil([this] { return !hud; }));
    // Reading the save back replaces what is in memory, so the new index counts only if it was
    // really stored.
    SaveManager::Load();
    EXPECT_EQ(Selection::LevelIndex(), 2);
    EXPECT_EQ(Scenes::Active().name, "Game");

    // The selected level is now the last of the three, so the screen offers to finish and the
    // index must not move on.
    Show<LevelClearUI>();
    Click("FINISH");
    EXPECT_TRUE(RunUntil([] { return Scenes::Active().name == "Menu"; }));
    EXPECT_EQ(Selection::LevelIndex(), 2);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LevelScreensTest, AWreckIsRepairedOrEndsTheGame) {
    VehicleDamageController::Instance()->hitCounter = 8;
    Show<ContinueWithRewardUI>();
    Click("REPAIR");
    EXPECT_EQ(VehicleDamageController::Instance()->hitCounter, 0);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(hud->isTopMost());

    Show<ContinueWithRewardUI>();
    Click("NO THANKS");
    EXPECT_TRUE(IsOnTop<GameOverUI>());
    EXPECT_EQ(Time::Scale(), 0);
    Click("RETRY");
    EXPECT_TRUE(RunUntil([this] { return !hud; }));
}

TEST_F(LevelScreensTest, ACutsceneCanBeSkippedOnlyWhenAndOnceAllowed) {
    int skips = 0;
    auto& view = Show<CutsceneView>();
    view.Setup([&] { ++skips; }, 1, false);
    // Waits longer than the time given to Setup, to show that it is the flag and not the delay
    // that keeps the button away.
    RunFor(2);
    EXPECT_EQ(Control("SKIP"), nullptr);

    view.Setup([&] { ++skips; }, 1, true);
    // Escape must not act as a skip. The callback runs only for the button, and once.
    Press(Key::Escape);
    EXPECT_EQ(skips, 0);
    Click("SKIP");
    EXPECT_EQ(skips, 1);
    EXPECT_TRUE(hud->isTopMost());
}

}  // namespace
