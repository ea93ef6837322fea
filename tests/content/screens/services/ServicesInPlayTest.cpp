/*
 * Plays real purchases and levels while the online services stay silent, answer late or fail, and
 * checks that the player's progress survives. The helpers make progress through the menus and the
 * autopilot, then look for it in the saved profile or in the achievements view. Further tests
 * check that house cards leave the controls free and that the settings file decides what the main
 * menu offers.
 */
#include <thread>

#include "engine/core/Files.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/services/desktop/HouseAds.h"
#include "game/services/ads/ZoldAdCaller.h"
#include "tests/content/screens/menus/MenuTest.h"
#include "tests/support/ScriptedServices.h"
#include "tools/playtest/driver/autopilot/Autopilot.h"

using namespace Engine;
using namespace Vrell;
using Playtest::Autopilot;
using Quen::AdsImplementation::ZoldAdCaller;

namespace {

// The scripted services come first among the bases, so they are constructed before the menu
// fixture and outlive it.
class ServicesInPlayTest : protected ScriptedServices, public MenuTest {
protected:
    void BuyAPaint() {
        OpenGarage(500);
        for (const char* control : {"CUSTOMIZE", "Item 3", "BUY", "SAVE"}) player.Click(control);
    }
    void ClearALevel() {
        Playtest::ChooseLevel(ModeType::EasyParking, 0);
        Scenes::Load(OJX::CAREER_GAMESCENE_INDEX);
        Frames(2);
        // A failed assertion here leaves only this helper; the calling test carries on.
        ASSERT_EQ(Autopilot(player).Play(), Autopilot::Outcome::Cleared);
    }
    void ExpectNothingLost() {
        // Has to come first: `Saved()` reloads the profile that the next two checks read.
        EXPECT_GT(Saved().cash, 0);
        EXPECT_THAT(SaveManager::GetVehicleData(0).unlockedBodyPaints, testing::ElementsAre(3));
        EXPECT_EQ(SaveManager::GetHighestUnlockedLevelLocal(static_cast<int>(ModeType::EasyParking)), 1);
    }
    void ExpectEarnedInTheView() {
        OpenMenu();
        player.Click("ACHIEVEMENTS");
        player.WaitFor("CLOSE");
        const auto shown = [](const char* id) {
            return FindByName(id)->GetTransform().Find("Progress")->Owner().Require<Text>().GetText();
        };
        EXPECT_EQ(FindByName("Trucking Legend")->GetTransform().Parent()->Children().size(), 38u);
        EXPECT_EQ(shown("Fresh Paint Job"), "100%");
        EXPECT_EQ(shown("Parking Beginner"), "100%");
        EXPECT_EQ(shown("Parking Professional"), "5%");
        EXPECT_EQ(shown("Stylish Rims"), "0%");
        player.Press(Key::Escape);
        player.WaitFor("PLAY");
        // The log count keeps growing, also across a relaunch, so the expected number is carried
        // along in the fixture.
        EXPECT_EQ(Logged("Achievements UI closed"), ++viewings);
    }

    void ExpectCardsToCoverNothing() {
        // Collected before any card is up, so that the cards' own crosses are not among the
        // controls to be kept free.
        const auto controls = Pointers::ReachableControls();
        ZoldAdCaller::ShowTopBanner();
        ZoldAdCaller::ShowMrectBanner();
        ZoldAdCaller::ShowIntAd();
        ZoldAdCaller::ShowAppOpenAd();
        ZoldAdCaller::ShowRewardedAd([] {});
        Frames(3);
        ASSERT_EQ(FindAll<HouseCard>().size(), 5u);
        // Closing one card can uncover the cross of another, so the search starts afresh each
        // time. A card whose cross is never reachable ends the loop and fails the check after it.
        while (auto* cross = player.Reachable("CLOSE TIP")) {
            const Rect card = cross->Owner().GetComponentInParent<CanvasGroup>()->GetRect().ScreenBounds();
            for (const Selectable* control : controls) {
                EXPECT_FALSE(card.Overlaps(control->GetRect().ScreenBounds())) << control->Name();
            }
            player.Click(*cross);
            Frames(2);
        }
        EXPECT_FALSE(FindFirst<HouseCard>());
    }

    int viewings = 0;
};

TEST_F(ServicesInPlayTest, ALevelAndAPaintShowAmongTheAchievementsAlsoAfterARestart) {
    BuyAPaint();
    ClearALevel();
    ExpectEarnedInTheView();
    Relaunch();
    // The fixture's constructor installed the content for the first launch only.
    Content::Install();
    ExpectEarnedInTheView();
}

TEST_F(ServicesInPlayTest, ServicesThatAreSilentAndThenAnswerLateFromAnotherThreadLoseNothing) {
    Install();
    BuyAPaint();
    ClearALevel();
    ExpectNothingLost();
    OpenMenu();
    for (int round = 0; round < 4; ++round) {
        // The answers arrive on another thread, but the join keeps them from overlapping with the
        // game's own work. Running on afterwards lets the game take them in, and later rounds can
        // answer requests made meanwhile.
        std::thread([this] { Answer(); }).join();
        RunFor(0.6f);
    }
    EXPECT_EQ(Logged("Achievement unlocked: Fresh Paint Job"), 1);
    ExpectNothingLost();
}

TEST_F(ServicesInPlayTest, ServicesThatAllFailLoseNothing) {
    Install();
    failing = true;
    Runtime::AddToFrame(Stage::Input, [this] { Answer(); });
    BuyAPaint();
    ClearALevel();
    Game().SetPaused(true);
    Game().SetPaused(false);
    Frames(3);
    EXPECT_TRUE(TakeError("out of order"));
    EXPECT_EQ(Logged("Sync completed | Success: False"), 1);
    ExpectNothingLost();
}

TEST_F(ServicesInPlayTest, HouseCardsCloseAtOnceAndCoverNoControl) {
    // Wide, nearly square and very wide screens, with ratios of about 1.78, 1.33 and 2.37, since
    // the layout shifts with the shape.
    for (const glm::ivec2& size : {glm::ivec2{1280, 720}, {1024, 768}, {2560, 1080}}) {
        Screen::SetSize(size);
        OpenMenu();
        RunFor(1);
        ExpectCardsToCoverNothing();
    }
    Screen::SetSize({1280, 720});
    ZoldAdCaller::ShowMrectBanner();
    Playtest::ChooseLevel(ModeType::EasyParking, 0);
    Scenes::Load(OJX::CAREER_GAMESCENE_INDEX);
    // Touch controls put pedals on the screen, which the cards must then leave free as well.
    for (const char* control : {"TOUCH", "APPLY"}) player.Click(control);
    player.WaitFor("GAS");
    EXPECT_FALSE(FindFirst<HouseCard>()) << "no banner follows the player onto the road";
    ExpectCardsToCoverNothing();
}

TEST_F(ServicesInPlayTest, TheSettingsFileShapesTheMainMenu) {
    OpenMenu();
    EXPECT_FALSE(player.Reachable("RATE US") || player.Reachable("SIGN IN"));

    Files::WriteAtomically(DataFolder() / "services.json",
                           R"({"signInSilently": false, "ads": false, "storePage": "https://example.org/haulmere"})");
    // The settings are written before the relaunch so that the new start finds them.
    Relaunch();
    Content::Install();
    Device::Pretend().online = false;
    OpenMenu();
    EXPECT_FALSE(player.Reachable("RATE US"));
    // The store page alone is not enough: the button needs a connection too, and the menu is
    // opened again to take up the change.
    Device::Pretend().online = true;
    OpenMenu();
    player.Click("RATE US");
    EXPECT_EQ(Logged("Opening https://example.org/haulmere"), 1);
    player.Click("ACHIEVEMENTS");
    EXPECT_EQ(Dialog(), "Not signed in");
    player.Click("SIGN IN");
    Frames(2);
    EXPECT_FALSE(player.Reachable("SIGN IN"));
    player.Click("DAILY REWARD");
    player.WaitFor("CLAIM");
    EXPECT_FALSE(FindFirst<HouseCard>());
    EXPECT_TRUE(TakeError("Ads are switched off"));
}

}  // namespace
