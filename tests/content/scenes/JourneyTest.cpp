/*
 * Plays from the first scene through buying, clearing a level and painting the truck to the second
 * level, then checks in a new process that it was all saved. One test holds both halves and picks
 * its branch by an environment variable. The first launch plays and starts the second, which
 * copies the first one's data folder into its own before it loads anything.
 */
#include <cstdlib>

#include "engine/vehicle/PlayerVehicles.h"
#include "game/catalogue/LevelDataset.h"
#include "game/menus/customization/CustomizationsGetter.h"
#include "game/menus/garage/GarageVehicleManager.h"
#include "game/menus/levels/LevelUIButton.h"
#include "game/menus/settings/SettingsUI.h"
#include "tests/content/screens/menus/MenuTest.h"
#include "tools/playtest/driver/autopilot/Autopilot.h"

using namespace Engine;
using namespace Vrell;
namespace fs = std::filesystem;

namespace {

/// Set for the second launch: where the first left its data folder.
constexpr const char* kFolderVariable = "HAULMERE_JOURNEY_FOLDER";
constexpr int kPaint = 3;  ///< The tile "Item 3".

class JourneyTest : public MenuTest {
protected:
    // Starts from a screen that offers PLAY and returns once there is a truck. Waiting for PAUSE
    // is left to the caller, because the first level asks for the controls before that.
    void StartLevel(int index) {
        player.Click("PLAY");
        player.Click("EASY PARKING");
        player.Click(UI::LevelUIButton::NumberedName(index));
        player.WaitUntil("the truck", [] { return PlayerVehicles::Active() != nullptr; });
    }

    /// What the journey left, as a second launch of the game finds it.
    void ExpectItAllSaved(const fs::path& folder) {
        // The copy comes before Relaunch, so that the profile is read from the journey's files and
        // not from this process's own.
        fs::copy(folder, DataFolder(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        Relaunch();
        Content::Install();

        OpenMenu();
        player.Click("SETTINGS");
        EXPECT_TRUE(Top<UI::SettingsUI>()->joystickControlToggle->IsOn());
        player.Click("BACK");
        player.Click("PLAY");
        player.WaitFor("CUSTOMIZE");
        // After the level the cash was a default profile's plus this reward. Now just the reward
        // is left, so the paint took exactly the default amount.
        EXPECT_EQ(SaveManager::Data().cash, FirstReward());
        const VehicleSaveData& truck = SaveManager::GetVehicleData(0);
        EXPECT_TRUE(truck.isUnlocked);
        EXPECT_EQ(truck.bodyPaintIndex, kPaint);
        EXPECT_THAT(truck.unlockedBodyPaints, testing::ElementsAre(kPaint));
        EXPECT_EQ(SaveManager::GetLocalLevelData(static_cast<int>(ModeType::EasyParking), 0).starsAchieved, 3);
        // Levels count from 0, so this is the second one, where the journey ended.
        EXPECT_EQ(SaveManager::GetModeData(ModeType::EasyParking).selectedLevel, 1);
        const auto& shown = GarageVehicleManager::Instance()->ShownObject()->Require<CustomizationsGetter>();
        EXPECT_EQ(shown.bodyMaterial->color, FirstTruck().bodyColors[kPaint]);
    }

    /// Runs this test again in a process of its own, which takes the other branch.
    void RelaunchInAnotherProcess() {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // The filter names this one test, so the child process runs nothing else. The path comes
        // from /proc, which ties this to Linux.
        const std::string command = fmt::format("{} --gtest_filter={}.{}", fs::read_symlink("/proc/self/exe").string(),
                                                test->test_suite_name(), test->name());
        // The child inherits the variable through its environment, so it is set before the command
        // runs. It is removed afterwards, or a repeat of the test in this process would take the
        // second branch.
        ASSERT_EQ(setenv(kFolderVariable, DataFolder().c_str(), 1), 0);
        const int status = std::system(command.c_str());
        unsetenv(kFolderVariable);
        EXPECT_EQ(status, 0);
    }

    static const VehicleProfile& FirstTruck() { return *VehicleDatabase::Instance()->GetVehicle(0); }
    static int FirstReward() {
        return LevelDataset::Instance()->GetMode(ModeType::EasyParking)->levels[0]->rewardAmount;
    }
};

TEST_F(JourneyTest, FromTheFirstSceneToAPaintedTruckInTheSecondLevelAndBackAfterARestart) {
    if (const char* folder = std::getenv(kFolderVariable)) return ExpectItAllSaved(folder);

    Scenes::Load(OJX::STARTINGSCENE_INDEX);
    player.Click("SKIP");
    player.Click("SETTINGS");
    player.Click("JOYSTICK");
    player.Click("BACK");
    player.Click("PLAY");
    player.Click("BUY");
    StartLevel(0);
    // Answers the question about controls. The joystick chosen in the settings has to survive this
    // answer, as the second launch checks.
    player.Click("TOUCH");
    player.Click("APPLY");
    player.WaitFor("PAUSE");
    Playtest::Autopilot pilot(player);
    pilot.byTouch = true;
    ASSERT_EQ(pilot.Play(), Playtest::Autopilot::Outcome::Cleared) << pilot.Trouble();
    EXPECT_EQ(SaveManager::Data().cash, PlayerData().cash + FirstReward());

    player.Click("MENU");
    player.WaitFor("PLAY");
    player.Click("PLAY");
    for (const char* control : {"CUSTOMIZE", "Item 3", "BUY", "SAVE"}) player.Click(control);
    StartLevel(1);
    player.WaitFor("PAUSE");
    const auto& look = Ref(PlayerVehicles::Active())->Owner().Require<CustomizationsGetter>();
    EXPECT_EQ(look.bodyMaterial->color, FirstTruck().bodyColors[kPaint]);

    // Has to come last, since the child copies the data folder as it stands at this moment.
    RelaunchInAnotherProcess();
}

}  // namespace
