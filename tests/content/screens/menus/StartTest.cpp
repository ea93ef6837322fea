/*
 * Plays the start-up sequence and the menus as a player would, and checks which view is on top,
 * what the profile holds and which events were raised. Event names gather in the base fixture's
 * `states` list, so their order can be compared. Profile values that a menu shows on opening are
 * set before it is opened. Checks through `Saved()` reload the profile from disk, so they pass
 * only for what was really stored.
 */
#include <set>

#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "game/menus/garage/GarageUI.h"
#include "game/menus/levels/LevelSelectionUI.h"
#include "game/menus/levels/LevelUIButton.h"
#include "game/menus/levels/ModeSelectionUI.h"
#include "game/menus/player/ProfileMenuController.h"
#include "game/menus/player/TopBarUI.h"
#include "game/menus/start/IntroPanelGameInfoUI.h"
#include "game/menus/start/MainMenuUI.h"
#include "game/menus/start/StartingSceneTransitions.h"
#include "game/views/loading/LoadingView.h"
#include "tests/content/screens/menus/MenuTest.h"

using namespace Engine;
using namespace Vrell;
using namespace Vrell::UI;
using testing::ElementsAre;

namespace {

class StartTest : public MenuTest {
protected:
    StartTest() {
        // Subscribing before the scene loads means no early event is missed, and sharing one list
        // with the state names keeps the order between both kinds.
        GameEventSystem::OnIntroSkipped.Subscribe([this] { states.emplace_back("skipped"); });
        GameEventSystem::OnIntroFinished.Subscribe([this] { states.emplace_back("finished"); });
        Scenes::Load(OJX::STARTINGSCENE_INDEX);
    }
};

TEST_F(StartTest, LeftAloneItShowsLoadingThenTheIntroThenTheMenu) {
    // The times add up: loading is still on top at 4.9 s, the intro at 5.2 s, the intro has not
    // finished at 19.8 s, and the menu is there by 22.4 s.
    RunFor(4.9f);
    EXPECT_TRUE(Top<LoadingView>());
    RunFor(0.3f);
    EXPECT_TRUE(Top<IntroPanelGameInfoUI>());
    RunFor(14.6f);
    EXPECT_THAT(states, ElementsAre("INTRO"));
    RunFor(2.6f);
    EXPECT_TRUE(Top<MainMenuUI>());
    EXPECT_THAT(states, ElementsAre("INTRO", "finished"));
}

TEST_F(StartTest, SkippingLoadsTheMenuWithoutWaiting) {
    player.Click("SKIP");
    player.WaitFor("PLAY", 2.5f);
    // A skipped intro still raises the finish, after the skip.
    EXPECT_THAT(states, ElementsAre("INTRO", "skipped", "finished"));
}

TEST_F(MenuTest, OnlyAHighEndDeviceRunsAtSixty) {
    struct Case {
        int megabytes, quality, highKey, frameRate;
    };
    // One strong point is enough for 60: 4000 MB but not 3999, quality 4 but not 3, or a stored
    // key of 1. A key of 2 counts no more than 0.
    for (const Case& each :
         {Case{3999, 3, 0, 30}, {4000, 3, 0, 60}, {3999, 4, 0, 60}, {3999, 3, 1, 60}, {3999, 3, 2, 30}}) {
        Device::Pretend().memoryMegabytes = each.megabytes;
        Screen::SetQualityLevel(each.quality);
        SaveManager::SetInt("High", each.highKey);
        StartingSceneTransitions::ApplyTargetFrameRate();
        EXPECT_EQ(Screen::TargetFrameRate(), each.frameRate) << each.megabytes << " MB, quality " << each.quality;
    }
}

TEST_F(MenuTest, BackAndEscapeLeadDownToTheMainMenuAndNoFurther) {
    OpenGarage(0);
    player.Click("UPGRADE");
    player.Click("BACK");
    player.WaitFor("NEXT");
    player.Press(Key::Escape);
    // Lets the return from the garage settle, so that the second Escape meets the main menu
    // itself. That press must add no further state.
    RunFor(1.5f);
    player.Press(Key::Escape);
    EXPECT_TRUE(Top<MainMenuUI>());
    EXPECT_FALSE(player.Reachable("BACK"));
    EXPECT_THAT(states, ElementsAre("GARAGE", "MAINMENU"));
}

TEST_F(MenuTest, EscapeCannotCloseTheLoadingViewOnTheWayToTheModes) {
    OpenGarage(0);
    player.Click("PLAY");
    for (int press = 0; press < 60; ++press) player.Press(Key::Escape);
    EXPECT_TRUE(Top<LoadingView>());
    player.WaitFor("CAREER", 2);
    // A loading view left behind, or a view lost to one of the presses, would change this count.
    EXPECT_EQ(GlobalViewStack::Instance()->Count(), 3);
}

TEST_F(MenuTest, SlowFramesDoNotBringTheGarageBackBeforeTheModes) {
    OpenGarage(0);
    player.Click("PLAY");
    // Covers at most 40 steps of 0.25 s, or 10 s. Checking after every long step catches the
    // garage even if it is on top for a single frame.
    for (int frame = 0; frame < 40 && !Top<ModeSelectionUI>(); ++frame) {
        ASSERT_FALSE(Top<GarageUI>()) << "frame " << frame;
        Game().Step(0.25f);
    }
    player.WaitFor("CAREER");
    EXPECT_EQ(GlobalViewStack::Instance()->Count(), 3);
}

TEST_F(MenuTest, OnlyUnlockedTilesLaunchTheirLevel) {
    const auto mode = LevelDataset::Instance()->GetMode(ModeType::EasyParking);
    // Copies of the first level will do, as only the indexes matter. They count from 0, so a
    // highest index of 1 opens "Level 02" and leaves "Level 03" locked.
    mode->levels.resize(3, mode->levels.front());
    SaveManager::GetModeData(ModeType::EasyParking).highestUnlockedLevelIndex = 1;
    SaveManager::GetLocalLevelData(static_cast<int>(ModeType::EasyParking), 0).starsAchieved = 2;
    OpenGarage(0);
    player.Click("PLAY");
    player.Click("EASY PARKING");
    player.WaitFor("Level 02");

    const auto tiles = FindAll<LevelUIButton>();
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[0]->starImages[1]->GetColor(), tiles[0]->starAchievedColor);
    EXPECT_EQ(tiles[0]->starImages[2]->GetColor(), tiles[0]->starEmptyColor);
    EXPECT_FALSE(player.Reachable("Level 03"));
    EXPECT_FALSE(tiles[2]->starImages[0]->IsLive());

    player.Click("Level 02");
    EXPECT_EQ(Saved().currentActiveModeId, static_cast<int>(ModeType::EasyParking));
    EXPECT_EQ(SaveManager::GetModeData(ModeType::EasyParking).selectedLevel, 1);
    EXPECT_TRUE(RunUntil([] { return Scenes::Active().buildIndex == OJX::CAREER_GAMESCENE_INDEX; }));
}

TEST_F(MenuTest, ALongListScrollsToTheLevelThatIsNext) {
    const auto mode = LevelDataset::Instance()->GetMode(ModeType::FreeRoam);
    mode->levels.resize(36, mode->levels.front());
    OpenMenu();
    // With 36 levels the target is the index over the count: 18 / 36 = 0.5, and 35 / 36 for the
    // last. Index 4 would give 0.11, but so near the start the list stays at 0. The bar rests at 1
    // for the first 0.7 s and has arrived by 2 s.
    for (const auto& [highest, value] : {std::pair{4, 0.0f}, {18, 0.5f}, {35, 35.0f / 36}}) {
        SaveManager::GetModeData(ModeType::FreeRoam).highestUnlockedLevelIndex = highest;
        player.Click("FREE ROAM");
        const Scrollbar& bar = *Top<LevelSelectionUI>()->scrollFocuser->myScrollBar;
        RunFor(0.7f);
        EXPECT_NEAR(bar.Value(), 1, 0.001f);
        RunFor(1.3f);
        EXPECT_NEAR(bar.Value(), value, 0.001f);
        EXPECT_TRUE(player.Reachable(LevelUIButton::NumberedName(highest)));
        player.Click("BACK");
    }
}

TEST_F(MenuTest, ChangingTheAvatarKeepsTheNameAndOnlySavingStoresIt) {
    SaveManager::Data().cash = 1'250'000;
    OpenMenu();
    const TopBarUI& bar = *FindFirst<TopBarUI>();
    EXPECT_EQ(bar.coinsText->GetText(), "1,250,000");
    // BACK has to come first: after SAVE the stored avatar would already be 5, and a discarded
    // choice could not be told from a kept one.
    for (const auto& [exit, avatar] : {std::pair{"BACK", 0}, {"SAVE", 5}}) {
        player.Click("PROFILE");
        player.Click("Avatar 5");
        player.Click(exit);
        EXPECT_EQ(SaveManager::Data().playerAvatarIndex, avatar);
        EXPECT_EQ(bar.profileImage->GetSprite(), bar.ProfileImages->Sprites[avatar]);
    }
    EXPECT_EQ(Saved().playerName, "Brovy");
    EXPECT_EQ(Saved().playerAge, "27");
}

TEST_F(MenuTest, TheDiceReachEveryNameAndEveryAgeFromSixteenToEighty) {
    OpenMenu();
    player.Click("PROFILE");
    ProfileMenuController& view = *Top<ProfileMenuController>();
    std::set<std::string> names;
    std::set<int> ages;
    // Raising the clicks directly spares 4000 pointer moves. If rolls are even, 2000 of them make
    // it vanishingly unlikely to miss one of 35 names or either end of the 65 ages.
    for (int roll = 0; roll < 2000; ++roll) {
        view.randomNameButton->onClick.Raise();
        view.randomAgeButton->onClick.Raise();
        names.insert(view.PlayerNameInput->GetText());
        ages.insert(std::stoi(view.PlayerAgeInput->GetText()));
    }
    EXPECT_EQ(names.size(), 35u);
    EXPECT_EQ(*ages.begin(), 16);
    EXPECT_EQ(*ages.rbegin(), 80);
}

TEST_F(MenuTest, ANameShowsAsTypedAndAnEmptyAgeKeepsTheOldOne) {
    SaveManager::Data().playerAvatarIndex = 99;
    OpenMenu();
    player.Click("PROFILE");
    player.Click("NAME");
    // Moves the caret behind the existing name, so the typed text is appended. Comparing the
    // characters shown, not the text set, proves that the tag was not turned into an icon.
    player.Press(Key::End);
    player.Type("<icon=cog>");
    Top<ProfileMenuController>()->PlayerAgeInput->SetText("");
    player.Click("SAVE");
    EXPECT_EQ(FindFirst<TopBarUI>()->playerNameText->ShownCharacters(), U"Brovy<icon=cog>");
    EXPECT_EQ(Saved().playerAge, "27");
}

}  // namespace
