/*
 * Starts the game on damaged or absurd profiles and checks that it can still be played. The
 * fixture writes the profile to disk before the game reads it, and two tests then run on every
 * profile. One walks through the menus, where the helpers click away whatever screens the profile
 * brings up and find a truck and a level that can be used. The other loads the level directly, so
 * no menu gets a chance to correct the selection.
 */
#include <fstream>

#include "content/scenes/GameScene.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/profile/Selection.h"
#include "tests/content/missions/LevelTest.h"

using namespace Engine;
using namespace Vrell;

namespace {

// The profile of very long texts uses this for eight strings, about 1.6 million characters
// together.
std::string Long(char letter) {
    return std::string(200'000, letter);
}

// The name also becomes part of the test's name once its spaces are removed, so two profiles must
// not share one.
struct OddProfile {
    std::string name;
    std::string json;
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as
// OddProfile. Without it a failure would print the parameter as raw bytes.
void PrintTo(const OddProfile& profile, std::ostream* out) {
    *out << profile.name;
}

/// Profiles that a parser accepts but the game never writes, as a hand edit or a damaged copy leaves them.
std::vector<OddProfile> OddProfiles() {
    // The values sit at or past the edges of what the fields can mean: 2147483647 and -2147483648
    // are the ends of a 32-bit int, so adding to the one or subtracting from the other overflows.
    // Other entries contradict themselves, such as three records for vehicle 0 that disagree on
    // whether it is unlocked. Fields that a profile leaves out are part of the test too.
    return {
        {"negative", R"({"cash": -900000, "score": -5, "levelsCleared": -3, "unlockPercent": -40,
            "playerAvatarIndex": -7, "selectedVehicleIndex": -2, "currentActiveModeId": -1,
            "dailyRewardCurrentDay": -4, "forFirstTimePlayer": -1, "cutSceneSkipButtonLogic": -9,
            "vehicleData": [{"id": 0, "isUnlocked": true, "powerStage": -5, "handlingStage": -9, "brakesStage": -1,
                "bodyPaintIndex": -3, "rimIndex": -1, "windowPaintIndex": -2, "rimPaintIndex": -8,
                "caliperPaintIndex": -4, "spoilerIndex": -6, "plateIndex": -1, "unlockedRims": [-1, -50]},
                {"id": -3, "isUnlocked": true}],
            "levelData": [{"id": -1, "isUnlocked": true, "scenarioNum": -2}],
            "modeData": [{"id": 2, "isUnlocked": true, "selectedLevel": -5, "highestUnlockedLevelIndex": -3,
                "levelProgress": [{"localIndex": -1, "starsAchieved": -2, "bestTime": -10}]}]})"},
        {"huge", R"({"cash": 2147483647, "score": 2147483647, "levelsCleared": 2147483647,
            "unlockPercent": 2147483647, "playerAvatarIndex": 2147483647, "selectedVehicleIndex": 2147483647,
            "dailyRewardCurrentDay": 2147483647, "currentActiveModeId": 3,
            "vehicleData": [{"id": 0, "isUnlocked": true, "powerStage": 2147483647, "handlingStage": 99,
                "brakesStage": 4, "bodyPaintIndex": 2147483647, "rimIndex": 1000, "windowPaintIndex": 77,
                "rimPaintIndex": 2147483647, "caliperPaintIndex": 12, "spoilerIndex": 2147483647, "plateIndex": 500},
                {"id": 2147483647, "isUnlocked": true}],
            "modeData": [{"id": 3, "isUnlocked": true, "selectedLevel": 2147483647,
                "highestUnlockedLevelIndex": 2147483647,
                "levelProgress": [{"localIndex": 2147483647, "starsAchieved": 2147483647, "bestTime": 1e38}]}]})"},
        {"an unknown mode", R"({"currentActiveModeId": 99, "selectedVehicleIndex": 0,
            "vehicleData": [{"id": 0, "isUnlocked": true}],
            "modeData": [{"id": 99, "isUnlocked": true, "selectedLevel": 4}, {"id": 0, "selectedLevel": 3},
                {"id": 6, "isUnlocked": true, "selectedLevel": 7}]})"},
        {"a level that does not exist", R"({"currentActiveModeId": 2, "vehicleData": [{"id": 0, "isUnlocked": true}],
            "modeData": [{"id": 2, "isUnlocked": true, "selectedLevel": 400, "highestUnlockedLevelIndex": 400}]})"},
        {"duplicate records", R"({"vehicleData": [{"id": 0, "isUnlocked": false, "powerStage": 2},
                {"id": 0, "isUnlocked": true, "powerStage": 3}, {"id": 0, "isUnlocked": true}],
            "modeData": [{"id": 2, "selectedLevel": 0, "levelProgress": [{"localIndex": 0, "starsAchieved": 1},
                {"localIndex": 0, "starsAchieved": 3}]}, {"id": 2, "selectedLevel": 50}],
            "customInts": [{"key": "ControlType", "value": 0}, {"key": "ControlType", "value": 7}],
            "customStrings": [{"key": "x", "value": "a"}, {"key": "x", "value": "b"}]})"},
        {"very long texts",
         R"({"playerName": ")" + Long('N') + R"(", "playerAge": ")" + Long('9') + R"(", "controlType": ")" + Long('C') +
             R"(", "gearType": ")" + Long('G') + R"(", "dailyRewardLastClaimDate": ")" + Long('1') +
             R"(", "vehicleData": [{"id": 0, "isUnlocked": true, "plateText": ")" + Long('P') +
             R"("}], "customStrings": [{"key": ")" + Long('K') + R"(", "value": ")" + Long('V') + R"("}]})"},
        {"debts and no truck", R"({"cash": -2147483648, "score": -2147483648, "selectedVehicleIndex": 3,
            "vehicleData": [{"id": 0, "isUnlocked": false}, {"id": 3, "isUnlocked": false}]})"},
        {"a nonsense reward date", R"({"dailyRewardCurrentDay": 9, "dailyRewardLastClaimDate": "13/45/99999 99:99:99",
            "showRewardScreen": true, "unlockPercent": 100})"},
    };
}

/// The whole game from its first scene, on a profile that was written before it started.
class OddProfileTest : public EngineTest, public testing::WithParamInterface<OddProfile> {
protected:
    Playtest::Player player{Game()};

    OddProfileTest() {
        // Must come before the first use of SaveManager below. The stream is a temporary, so the
        // file is written and closed by the end of this statement.
        std::ofstream(DataFolder() / SaveManager::kFileName) << GetParam().json;
        Screen::SetSize({1280, 720});
        Content::Install();
        // The keys drive with any choice; this one keeps the chooser from asking.
        if (!SaveManager::HasKey(SavedSettings::kControlTypeKey))
            SaveManager::SetInt(SavedSettings::kControlTypeKey, SavedSettings::kTouch);
    }

    /// Passes the screens that a profile may bring up on the way, such as an unlocked truck or a tip.
    void ClearTheWayTo(std::string_view control) {
        // Looks about once a second, for at most 20 rounds. When the control is already reachable
        // nothing is clicked.
        for (int tries = 0; tries < 20 && !Playtest::Player::Reachable(control); ++tries) {
            for (const char* other : {"CONTINUE", "CLOSE TIP", "OK"}) {
                if (Selectable* button = Playtest::Player::Reachable(other)) {
                    player.Click(*button);
                    // One click a round: it may change the screen, so the other names are looked
                    // up afresh in the next round.
                    break;
                }
            }
            player.Wait(1);
        }
        // Reports the failure if the rounds ran out before the control appeared.
        player.WaitFor(control);
    }

    /// Takes a truck that it can afford when the profile owns none that the garage shows.
    void EnterGarage() {
        ClearTheWayTo("PLAY");
        player.Click("PLAY");
        // Either control shows that the garage is ready: UPGRADE for a truck the profile owns, BUY
        // for one it does not.
        player.WaitUntil("the garage",
                         [] { return Playtest::Player::Reachable("BUY") || Playtest::Player::Reachable("UPGRADE"); });
        // Tries to buy the truck on show and steps to the previous one if UPGRADE has not appeared
        // after 3 seconds. A profile in debt thus moves on until a purchase succeeds. The bound of
        // 20 keeps a garage where nothing can be bought from looping forever.
        for (int truck = 0; truck < 20 && !Playtest::Player::Reachable("UPGRADE"); ++truck) {
            player.Click("BUY");
            player.Wait(3);
            if (!Playtest::Player::Reachable("UPGRADE")) player.Click("PREVIOUS");
        }
        player.WaitFor("UPGRADE");
    }

    /// The level list may open at any of its pages.
    void ClickAnyLevel() {
        player.WaitFor("BACK");
        // Gives the list time to settle, because the controls are collected once and not looked up
        // again.
        player.Wait(2);
        const auto controls = Pointers::ReachableControls();
        const auto tile = std::ranges::find_if(
            controls, [](const Selectable* control) { return control->Name().starts_with("Level "); });
        // Must stop the helper here, as the end iterator may not be dereferenced in the click
        // below.
        ASSERT_NE(tile, controls.end());
        player.Click(**tile);
    }
};

TEST_P(OddProfileTest, StillReachesTheMenusTheGarageAndALevel) {
    Scenes::Load(OJX::STARTINGSCENE_INDEX);
    player.Click("SKIP");
    // Extra screens may cover the menu both on arrival and after the profile is saved, so the way
    // is cleared before each of these two controls.
    ClearTheWayTo("PROFILE");
    player.Click("PROFILE");
    player.Click("SAVE");
    ClearTheWayTo("DAILY REWARD");
    player.Click("DAILY REWARD");
    player.Wait(1);
    player.Press(Key::Escape);
    EnterGarage();
    player.Click("UPGRADE");
    player.Click("DONE");
    player.Click("CUSTOMIZE");
    player.Click("PLATE");
    player.Click("BACK");
    player.WaitFor("PLAY");

    player.Click("PLAY");
    player.Click("CAREER");
    ClickAnyLevel();
    player.WaitUntil("a truck", [] { return PlayerVehicles::Active() != nullptr; });
    player.WaitFor("PAUSE");
    // The mode clicked must win over the stored one, which is -1 or 99 in some profiles.
    EXPECT_EQ(Selection::ActiveMode(), ModeType::Career);
    player.HoldKey(Key::Up, 4);
    // Seeing a truck is not enough: it must also pick up speed within 4 seconds of throttle.
    EXPECT_GT(Ref(PlayerVehicles::Active())->ForwardSpeed(), 10);
}

TEST_P(OddProfileTest, EnteringTheLevelDirectlyPlaysARealLevel) {
    Scenes::Load(Content::GameScene::kSceneName);
    player.WaitUntil("a truck", [] { return PlayerVehicles::Active() != nullptr; });
    player.WaitFor("PAUSE");
    // With no menu in between, a stored mode of 99 or level of 400 reaches the scene as it is, and
    // a level must still be found for it.
    EXPECT_NE(Selection::Level(), nullptr);
    player.HoldKey(Key::Up, 4);
    EXPECT_GT(Ref(PlayerVehicles::Active())->ForwardSpeed(), 10);
}

INSTANTIATE_TEST_SUITE_P(, OddProfileTest, testing::ValuesIn(OddProfiles()), [](const auto& info) {
    std::string name = info.param.name;
    // GoogleTest allows no spaces in a test name, so "an unknown mode" becomes "anunknownmode".
    std::erase(name, ' ');
    return name;
});

}  // namespace
