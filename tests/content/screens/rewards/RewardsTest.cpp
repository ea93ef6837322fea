/*
 * Checks the daily reward and the vehicle unlock meter from the main menu, including what happens
 * when the player leaves in the middle of a payment. The daily tests jump the wall clock and then
 * run the game briefly, so that the menu can react to the new time. The meter tests write a
 * percentage into the profile and load the menu with the reward screen due. Results are mostly
 * read back from disk, since progress must outlast a change of scene or a restart.
 */
#include "engine/platform/WallClock.h"
#include "engine/services/desktop/HouseAds.h"
#include "game/menus/customization/CustomizationsManager.h"
#include "game/menus/garage/GarageVehicleManager.h"
#include "game/menus/rewards/DailyRewardManager.h"
#include "game/menus/rewards/DailyRewardScreen.h"
#include "game/menus/rewards/VehicleLevelBasedUnlockController.h"
#include "game/profile/Selection.h"
#include "tests/content/screens/menus/MenuTest.h"

using namespace Engine;
using namespace Vrell;
using namespace Vrell::UI;
using namespace std::chrono_literals;

namespace {

class DailyRewardTest : public MenuTest {
protected:
    DailyRewardTest() { WallClock::Set(WallClock::Now()); }

    // The jump alone changes nothing on screen; the 2.1 s of play afterwards give the menu time to
    // notice it.
    void Pass(std::chrono::seconds time) {
        WallClock::Set(WallClock::Now() + time);
        RunFor(2.1f);
    }
    static bool BadgeIsLit() { return FindFirst<DailyRewardManager>()->notificationImage->IsActiveSelf(); }
    void Claim() {
        player.Click("DAILY REWARD");
        player.Click("CLAIM");
    }
};

TEST_F(DailyRewardTest, AWeekOfClaimsPaysCashAndFillsTheGarage) {
    OpenMenu();
    int day = 1;
    // These are running totals: days 1, 3 and 5 add 1000, 1000 and 2000. Days 2, 4, 6 and 7 add no
    // cash and end in a dialog that has to be dismissed.
    for (const int cash : {1000, 1000, 2000, 2000, 4000, 4000, 4000}) {
        // Day 4 comes after 200 hours, over eight days, to show that a long absence neither resets
        // the row of rewards nor skips one.
        Pass(day == 4 ? 200h : 24h);
        EXPECT_EQ(Dialog(), day > 1 ? "Daily Reward Ready!" : "");
        RunFor(4);
        EXPECT_TRUE(BadgeIsLit());
        Claim();
        // The reminder is offered while another reward is to come, so not on day 7. Accepting it
        // six times must ask for permission just once.
        if (day < 7) player.Click("Yes");
        if (day % 2 == 0 || day == 7) player.Click("OK");
        RunFor(1.1f);
        EXPECT_EQ(Saved().cash, cash) << "day " << day;
        ++day;
    }
    EXPECT_EQ(Logged("Notification permission requested"), 1);
    Pass(24h);
    EXPECT_FALSE(BadgeIsLit());
    EXPECT_EQ(Dialog(), "");
    player.Click("DAILY REWARD");
    EXPECT_EQ(Dialog(), "All rewards claimed!");
    player.Click("OK");

    const VehicleSaveData& last = SaveManager::GetVehicleData(19);
    // Has to be fatal, because the first element of each list is read below.
    ASSERT_TRUE(last.unlockedBodyPaints.size() == 1 && last.unlockedRims.size() == 1 &&
                last.unlockedSpoilers.size() == 1);
    for (const char* control : {"PLAY", "PREVIOUS", "PREVIOUS"}) player.Click(control);
    EXPECT_EQ(GarageVehicleManager::Instance()->counter, 18);
    player.Click("CUSTOMIZE");
    for (const auto& [tab, item] : {std::pair{CustomizationCategory::BodyPaint, last.unlockedBodyPaints[0]},
                                    {CustomizationCategory::Rims, last.unlockedRims[0]},
                                    {CustomizationCategory::Spoiler, last.unlockedSpoilers[0]}}) {
        const Transform& shelf = *Top<CustomizationsManager>()->portionTabs.at(static_cast<int>(tab))->itemContainer;
        const auto isLocked = [&](int id) {
            const SceneObject& tile = shelf.Find("Item " + std::to_string(id))->Owner();
            return tile.Require<CustomizationItemButton>().lockIcon->IsActiveSelf();
        };
        EXPECT_FALSE(isLocked(item));
        // Picks an item other than the reward, 2 or else 3, to show that the reward did not unlock
        // the whole shelf.
        EXPECT_TRUE(isLocked(item == 2 ? 3 : 2));
    }
}

TEST_F(DailyRewardTest, BadgeButtonAndClaimAllWaitTheWholeDay) {
    OpenMenu();
    Claim();
    player.Click("No");
    Pass(23h + 58min);
    EXPECT_FALSE(BadgeIsLit());
    player.Click("DAILY REWARD");
    auto& screen = *Top<DailyRewardScreen>();
    EXPECT_FALSE(screen.claimButton->IsInteractable());
    // Of 24 h, 23 h 58 min have passed, and the seconds played since the claim bring the rest just
    // under two minutes. The last digit is left open.
    EXPECT_THAT(screen.countdownText->GetText(), testing::StartsWith("Next reward in: 00:01:5"));
    // Called directly, past the disabled button: the method itself must refuse, leaving the day at
    // 2.
    screen.ClaimReward();
    EXPECT_EQ(Saved().dailyRewardCurrentDay, 2);

    Pass(2min);
    EXPECT_EQ(screen.countdownText->GetText(), "Reward Ready!");
    EXPECT_TRUE(player.Reachable("CLAIM"));
    EXPECT_EQ(Dialog(), "") << "the player declined the reminder";
}

TEST_F(DailyRewardTest, CashOnItsWaySurvivesAChangeOfSceneAndQuitting) {
    OpenMenu();
    Claim();
    // Reloading removes the menu in which the claim was made. The 1000 must go on arriving over
    // about a second, with half of it stored after 0.5 s.
    Scenes::Load(OJX::MAINMENU_INDEX);
    RunFor(0.5f);
    EXPECT_EQ(Saved().cash, 500);
    RunFor(0.6f);
    EXPECT_EQ(Saved().cash, 1000);

    SaveManager::Data().dailyRewardCurrentDay = 5;
    Pass(24h);
    Claim();
    Relaunch();
    // Day 5 pays 2000 on top of the 1000. The relaunch follows the claim at once, so the amount
    // still on its way must be stored in full.
    EXPECT_EQ(Saved().cash, 3000);
}

TEST_F(DailyRewardTest, AnUnreadableDateCountsFromWhenItWasFound) {
    SaveManager::Data().dailyRewardLastClaimDate = "last Tuesday";
    OpenMenu();
    EXPECT_FALSE(BadgeIsLit());
    // Opening the menu replaces the unreadable text, and the full day is counted from then.
    EXPECT_NE(Saved().dailyRewardLastClaimDate, "last Tuesday");
    Pass(24h);
    EXPECT_TRUE(BadgeIsLit());
}

class UnlockMeterTest : public MenuTest {
protected:
    UnlockMeterTest() {
        SaveManager::UnlockVehicle(0);
        SaveManager::Data().currentActiveModeId = static_cast<int>(ModeType::EasyParking);
    }
    // The reference belongs to the scene just loaded, so take a new one after each visit.
    VehicleLevelBasedUnlockController& Visit(int percent) {
        SaveManager::Data().unlockPercent = percent;
        SaveManager::Data().showRewardScreen = true;
        Scenes::Load(OJX::MAINMENU_INDEX);
        Frames(2);
        return *FindFirst<VehicleLevelBasedUnlockController>();
    }
    int Continue() {
        player.Click("CONTINUE");
        // The menu can lead to the menu again, where the build index would not change. Waiting for
        // the old scene to be gone works in both cases.
        const Ref<Scene> left = Scenes::Active();
        player.WaitUntil("the next scene", [&] { return !left; });
        return Scenes::Active().buildIndex;
    }
};

TEST_F(UnlockMeterTest, AVisitAddsTenAndATipReadToItsEndTenMore) {
    const auto& controller = Visit(40);
    player.WaitFor("CONTINUE");
    EXPECT_EQ(Saved().unlockPercent, 50);
    EXPECT_FLOAT_EQ(controller.doorObject->GetTransform().LocalScale().z, 0.5f);

    // This closes a card that is already showing. The next cross belongs to the requested tip, and
    // closing that one early earns nothing, so the meter stays at 50.
    player.Click("CLOSE TIP");
    player.Click("EXTRA FILL");
    player.Click("CLOSE TIP");
    RunFor(7);
    EXPECT_EQ(Saved().unlockPercent, 50);
    for (int impatient = 0; impatient < 3; ++impatient) player.Click("EXTRA FILL");
    EXPECT_EQ(FindAll<HouseCard>().size(), 1u) << "a second tip would pay nothing";
    RunFor(7);
    EXPECT_EQ(Saved().unlockPercent, 60);
    EXPECT_EQ(Top<VehicleLevelBasedUnlockView>()->fillPercentageText->GetText(), "60%");

    EXPECT_EQ(Continue(), OJX::CAREER_GAMESCENE_INDEX);
    EXPECT_EQ(Selection::LevelIndex(), 1);
    EXPECT_FALSE(FindFirst<HouseCard>()) << "an extra fill spares the player the interstitial";
}

TEST_F(UnlockMeterTest, TheUnlockAndTheEmptiedMeterAreSavedTogether) {
    Visit(95);
    player.WaitFor("CONTINUE");
    // 95 + 10 passes 100, which unlocks the next vehicle and empties the meter; the 5 left over
    // are not carried on.
    EXPECT_EQ(Saved().unlockPercent, 0);
    EXPECT_TRUE(SaveManager::GetVehicleData(1).isUnlocked);
    EXPECT_THAT(states, testing::Contains("VEHICLE_UNLOCKED"));
    EXPECT_FALSE(player.Reachable("EXTRA FILL"));
    Continue();
    ASSERT_EQ(FindAll<HouseCard>().size(), 1u);
    EXPECT_EQ(FindFirst<HouseCard>()->format, AdFormat::Interstitial);
}

TEST_F(UnlockMeterTest, ExtraPointsAreKeptWhenEarnedDuringAFillOrAfterLeaving) {
    // Each pass earns the extra ten while the first fill is still running. 20 + 10 + 10 gives 40;
    // 95 + 10 unlocks and empties, so the extra ten then stand alone.
    for (const auto& [before, after] : {std::pair{20, 40}, {95, 10}}) {
        auto& controller = Visit(before);
        RunFor(0.3f);
        controller.RewardExtraFill();
        RunFor(3);
        EXPECT_EQ(Saved().unlockPercent, after);
    }
    EXPECT_FALSE(SaveManager::GetVehicleData(2).isUnlocked);

    Visit(0);
    player.Click("EXTRA FILL");
    Continue();
    RunFor(6);
    EXPECT_EQ(Saved().unlockPercent, 20);
}

TEST_F(UnlockMeterTest, ImpatientKeysNeitherCloseTheMeterNorSkipALevel) {
    Visit(0);
    player.Press(Key::Escape);
    player.WaitFor("CONTINUE");
    for (int press = 0; press < 3; ++press) player.Press(Key::Enter);
    EXPECT_EQ(Selection::LevelIndex(), 1);
}

TEST_F(UnlockMeterTest, WithNoNextLevelContinueLeadsToTheMenu) {
    // With all 20 vehicles unlocked there is nothing left to fill for, so the meter stays at 30.
    for (int id = 0; id < 20; ++id) SaveManager::UnlockVehicle(id);
    const int last = static_cast<int>(Selection::Mode()->levels.size()) - 1;
    SaveManager::GetModeData(ModeType::EasyParking).selectedLevel = last;
    for (const int mode : {static_cast<int>(ModeType::EasyParking), 0}) {
        SaveManager::Data().currentActiveModeId = mode;
        Visit(30);
        EXPECT_EQ(Continue(), OJX::MAINMENU_INDEX);
        player.WaitFor("PLAY");
    }
    EXPECT_EQ(Saved().unlockPercent, 30);
    EXPECT_EQ(Selection::LevelIndex(ModeType::EasyParking), last);
}

}  // namespace
