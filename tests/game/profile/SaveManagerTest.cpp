/*
 * Checks how the player's profile is saved, read back, rescued when unreadable and migrated from
 * older keys, using real files in the test's data folder. A typical test changes values through
 * SaveManager or writes bytes to the file, relaunches so that the profile has to be read anew, and
 * compares the result. The profile is read on first use, so a file must be in place before
 * SaveManager is first called after a relaunch.
 */
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Resources.h"
#include "game/events/GameEventSystem.h"
#include "game/profile/SaveManager.h"
#include "game/profile/Selection.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using namespace Vrell;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

// Saved games in the wild look like this.
constexpr const char* kProfileWithOneOfEach = R"({
    "hasMigratedFromPrefs": false,
    "cash": 500,
    "score": 500,
    "levelsCleared": 0,
    "unlockPercent": 0,
    "playerAvatarIndex": 0,
    "playerName": "Brovy",
    "playerAge": "27",
    "sound": true,
    "music": true,
    "vibrationsEnabled": true,
    "personalizedAdsEnabled": true,
    "controlType": "Steering",
    "gearType": "Auto",
    "currentActiveModeId": 0,
    "showRewardScreen": false,
    "forFirstTimePlayer": 0,
    "cutSceneSkipButtonLogic": 0,
    "selectedVehicleIndex": 0,
    "dailyRewardCurrentDay": 1,
    "dailyRewardLastClaimDate": "",
    "dailyRewardsCompleted": false,
    "vehicleData": [
        {
            "id": 2,
            "isUnlocked": false,
            "powerStage": 0,
            "handlingStage": 0,
            "brakesStage": 0,
            "bodyPaintIndex": 0,
            "rimIndex": 0,
            "windowPaintIndex": 0,
            "rimPaintIndex": 0,
            "caliperPaintIndex": 0,
            "spoilerIndex": 0,
            "plateIndex": 0,
            "plateText": "BRV-2292",
            "unlockedBodyPaints": [],
            "unlockedRims": [
                4
            ],
            "unlockedWindowPaints": [],
            "unlockedRimPaints": [],
            "unlockedCaliperPaints": [],
            "unlockedSpoilers": [],
            "unlockedPlates": []
        }
    ],
    "levelData": [
        {
            "id": 7,
            "isUnlocked": false,
            "isCompleted": false,
            "canSeeCutScene": 1,
            "scenarioNum": 1
        }
    ],
    "modeData": [
        {
            "id": 3,
            "isUnlocked": false,
            "selectedLevel": 0,
            "highestUnlockedLevelIndex": 0,
            "levelProgress": [
                {
                    "localIndex": 1,
                    "starsAchieved": 0,
                    "isCompleted": false,
                    "bestTime": 12.5
                }
            ]
        }
    ],
    "customInts": [
        {
            "key": "k",
            "value": 5
        }
    ],
    "customBools": [],
    "customStrings": [],
    "customFloats": []
})";

class SaveManagerTest : public EngineTest {
protected:
    // The suffix names a neighbour of the profile, such as ".bad" for a rescued copy or ".tmp" for
    // a write in progress.
    fs::path File(const std::string& suffix = "") const { return DataFolder() / ("player_data.json" + suffix); }
    // The relaunch comes first, so that no profile loaded earlier hides the new file. The bytes
    // are then read on the next use of SaveManager.
    void LaunchWith(std::string_view profile) {
        Relaunch();
        Files::WriteAtomically(File(), profile);
    }
};

TEST_F(SaveManagerTest, TheFileHasItsFixedLayoutAndAppearsWithTheFirstSave) {
    // Asking for an entry that doesn't exist adds it with its defaults. That alone writes nothing,
    // so there is still no file.
    SaveManager::GetLevelData(7);
    SaveManager::GetLocalLevelData(3, 1).bestTime = 12.5f;
    EXPECT_FALSE(fs::exists(File()));
    SaveManager::UnlockCustomization(2, CustomizationCategory::Rims, 4);
    SaveManager::SetInt("k", 5);
    EXPECT_EQ(Files::Read(File()), kProfileWithOneOfEach);
    // A save also leaves the same text in Preferences.
    EXPECT_EQ(Preferences::GetString("MasterJsonSave"), kProfileWithOneOfEach);

    // With nothing loaded, Save has to read the file first, or it would replace the player's
    // profile with a default one.
    Relaunch();
    SaveManager::Save();  // Before any load.
    EXPECT_EQ(Files::Read(File()), kProfileWithOneOfEach);
}

TEST_F(SaveManagerTest, MissingUnknownAndRepeatedMembersAreTolerated) {
    // "extra" is passed over, and members that are absent keep their defaults. Both entries with
    // id 2 are kept, but a lookup takes the first, so the selected level is 4.
    LaunchWith(R"({"extra": [1], "cash": 9, "modeData": [{"id": 2, "selectedLevel": 4}, {"id": 2}]})");
    EXPECT_EQ(SaveManager::Data().cash, 9);
    EXPECT_EQ(SaveManager::Data().playerName, "Brovy");
    EXPECT_EQ(SaveManager::GetModeData(ModeType::Career).selectedLevel, 4);
    EXPECT_EQ(SaveManager::Data().modeData.size(), 2u);
}

TEST_F(SaveManagerTest, EveryUnreadableFileIsKeptAndTheGameGoesOn) {
    // Each entry fails in its own way: empty, cut short, a wrong type, an integer too large for 32
    // bits, a number too large for a double, a wrong element type, bytes that aren't UTF-8, and
    // nesting 50,000 deep, which could exhaust the stack of a recursive parser.
    const std::vector<std::string> files{"",
                                         R"({"cash": 9, "sco)",
                                         R"({"cash": 9, "sound": "loud"})",
                                         R"({"cash": 99999999999})",
                                         R"({"cash": 1e999})",
                                         R"({"vehicleData": [7]})",
                                         "{\"playerName\": \"\xFF\xFE\"}",
                                         std::string(50'000, '[') + std::string(50'000, ']')};
    for (const std::string& bytes : files) {
        LaunchWith(bytes);
        SaveManager::Load();  // Reading it twice makes one copy.
        SaveManager::Load();
        // This is the default, not the 9 that several of the files begin with, so nothing from a
        // half-read file is kept.
        EXPECT_EQ(SaveManager::Data().cash, 500);
        EXPECT_TRUE(TakeError("[SaveManager] Failed to load JSON save: ")) << bytes;
        SaveManager::Save();
    }
    // The copies are named .bad, then .bad.2 up to .bad.8. Finding each file under its own number
    // also shows that the repeated loads made no extra copies.
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(Files::Read(File(i == 0 ? ".bad" : fmt::format(".bad.{}", i + 1))), files[i]);
    }
}

TEST_F(SaveManagerTest, AnUnreadableFileIsNotReplacedUntilItHasBeenCopied) {
    LaunchWith("{cut");
    fs::create_directory(File(".bad.tmp"));  // In the way of the copy.
    EXPECT_EQ(SaveManager::Data().cash, 500);
    EXPECT_TRUE(TakeError("Failed to load JSON save"));
    EXPECT_TRUE(TakeError("keeping the unreadable profile"));
    // While the bytes can't be copied, the profile file is their only home, so Save fails rather
    // than overwrite it.
    SaveManager::Save();
    EXPECT_TRUE(TakeError("Failed to save the profile"));
    EXPECT_EQ(Files::Read(File()), "{cut");

    fs::remove(File(".bad.tmp"));
    // With the obstacle gone, Save makes the missing copy first and then writes the profile, with
    // no new load needed.
    EXPECT_TRUE(SaveManager::Save());
    EXPECT_EQ(Files::Read(File(".bad")), "{cut");
}

TEST_F(SaveManagerTest, ValuesThatJsonCannotSpellDoNotCostTheProfile) {
    SaveManager::Data().cash = 9;
    // The last byte opens a two-byte UTF-8 character that never ends, and JSON has no way to write
    // the NaN below. Neither may stop the rest from being saved.
    SaveManager::Data().playerName = "Zo\xC3";
    SaveManager::SetFloat("k", std::nanf(""));
    // No Save is called before this. A setter writes the profile itself, as the first test shows
    // for SetInt.
    Relaunch();
    EXPECT_EQ(SaveManager::Data().cash, 9);
}

TEST_F(SaveManagerTest, AFailedWriteIsLoggedAndLeavesTheOldFile) {
    LaunchWith(R"({"cash": 9})");
    // A directory under the temporary name makes the write fail before the real file is touched.
    fs::create_directory(File(".tmp"));
    EXPECT_FALSE(SaveManager::Save());
    EXPECT_TRUE(TakeError("[SaveManager] Failed to save the profile, which keeps its last saved state: "));
    EXPECT_EQ(Files::Read(File()), R"({"cash": 9})");
    // The copy in Preferences isn't written when the file fails, so it can't run ahead of the
    // file.
    EXPECT_FALSE(Preferences::HasKey("MasterJsonSave"));
}

TEST_F(SaveManagerTest, AProcessKilledWhileSavingLeavesAWholeProfile) {
    // A long name makes each write take longer, which gives the kill a better chance of landing in
    // the middle of one.
    SaveManager::Data().playerName = std::string(100'000, 'n');
    // Puts a whole profile on disk before the first child can be killed.
    SaveManager::Save();
    for (int round = 1; round <= 15; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The child saves until it is killed, and so never returns into the test runner.
            for (;;) SaveManager::Save();
        }
        // The wait grows from 700 to 10,500 microseconds over the 15 rounds, so the kills land at
        // different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 700));
        kill(saver, SIGKILL);
        // Waits until the child is really gone, so that nothing is writing when the file is read.
        waitpid(saver, nullptr, 0);
        SaveManager::Load();
        ASSERT_EQ(SaveManager::Data().playerName.size(), 100'000u);
    }
}

TEST_F(SaveManagerTest, AnUnlockIsSavedAndThenAnnouncedOnce) {
    std::vector<std::string> onDisk;
    // Reads the file at the moment of the announcement, so an announcement made before the save
    // would be caught without the new value.
    const auto look = [&] { onDisk.push_back(Files::Read(File())); };
    UI::GameEventSystem::OnVehicleUnlocked.Subscribe(look);
    UI::GameEventSystem::OnCustomizationUnlocked.Subscribe(look);
    // The second round repeats unlocks that are already held, and category 7 lies past the last
    // one, 6. Neither announces anything, which leaves two entries in `onDisk`.
    for (int twice = 0; twice < 2; ++twice) {
        SaveManager::UnlockVehicle(1);
        SaveManager::UnlockCustomization(1, CustomizationCategory::Spoiler, 77);
        SaveManager::UnlockCustomization(1, static_cast<CustomizationCategory>(7), 3);
    }
    EXPECT_THAT(onDisk, ElementsAre(HasSubstr(R"("isUnlocked": true)"), HasSubstr("77")));
    EXPECT_TRUE(SaveManager::IsCustomizationUnlocked(1, CustomizationCategory::Spoiler, 77));
    // Item 0 counts as unlocked even on a vehicle that has had nothing unlocked.
    EXPECT_TRUE(SaveManager::IsCustomizationUnlocked(5, CustomizationCategory::Rims, 0));
    // The same id under another category or on another vehicle stays locked.
    EXPECT_FALSE(SaveManager::IsCustomizationUnlocked(1, CustomizationCategory::Rims, 77));
    EXPECT_FALSE(SaveManager::IsCustomizationUnlocked(2, CustomizationCategory::Spoiler, 77));
}

TEST_F(SaveManagerTest, EachTypeOfValueHasItsOwnKeys) {
    SaveManager::SetInt("k", 4);
    SaveManager::SetInt("k", 5);
    SaveManager::SetString("k", "five");
    SaveManager::SetFloat("f", 0.1f);
    Relaunch();
    EXPECT_EQ(SaveManager::GetInt("k"), 5);
    EXPECT_EQ(SaveManager::GetString("k"), "five");
    EXPECT_EQ(SaveManager::GetFloat("f"), 0.1f);
    // "k" holds an int and a string at once, but no bool, so the caller's default comes back.
    EXPECT_TRUE(SaveManager::GetBool("k", true));
    EXPECT_TRUE(SaveManager::HasKey("f"));
    EXPECT_FALSE(SaveManager::HasKey("K"));
}

TEST_F(SaveManagerTest, TheOlderKeysMigrateOnce) {
    // The old layout kept a flat key for each value. Some of these are near misses that must not
    // count: "Vehicle5" lacks the space of "Vehicle 4", and rim 50 and level 100 lie beyond the
    // ranges that are searched.
    const std::vector<std::pair<const char*, int>> keys{{"Cash", 1200},
                                                        {"Sound", 2},
                                                        {"Vehicle 4", 1},
                                                        {"Vehicle5", 1},
                                                        {"BrakesStage4", 3},
                                                        {"Vehicle2RimsLocks3", 1},
                                                        {"Vehicle2RimsLocks1", 1},
                                                        {"Vehicle2RimsLocks50", 1},
                                                        {"Vehicle2BodyColourLock6", 1},
                                                        {"Vehicle2GlassColour", 8},
                                                        {"StuntMode-Levels", 4},
                                                        {"Level_99_Completed", 1},
                                                        {"Level_100_Completed", 1},
                                                        {"HighEnd", 1}};
    for (const auto& [key, value] : keys) Preferences::SetInt(key, value);
    Preferences::SetString("Vehicle2PlateText", "OLD 1");
    // The first use runs the migration.
    SaveManager::Data();
    // Changed after the migration. If the relaunch migrated again, the cash would be 1 and not
    // 1200.
    Preferences::SetInt("Cash", 1);
    Relaunch();

    const PlayerData& data = SaveManager::Data();
    EXPECT_EQ(Logged("[SaveManager] Migration Complete."), 1);
    // The score had no old key and becomes 0, not the 500 of a new profile.
    EXPECT_EQ(std::tuple(data.hasMigratedFromPrefs, data.cash, data.score), std::tuple(true, 1200, 0));
    // A stored 2 means that the sound is off, while music, which has no key, stays on.
    EXPECT_EQ(std::tuple(data.sound, data.music), std::tuple(false, true));
    EXPECT_EQ(std::tuple(data.vehicleData.size(), data.levelData.size(), data.modeData.size()),
              std::tuple(30u, 1u, 1u));
    // Vehicle 4, the one already owned, heads the list, ahead of vehicle 2.
    const auto& owned = data.vehicleData.front();
    EXPECT_EQ(std::tuple(owned.id, owned.isUnlocked, owned.brakesStage), std::tuple(4, true, 3));
    EXPECT_FALSE(SaveManager::GetVehicleData(5).isUnlocked);
    const auto& styled = SaveManager::GetVehicleData(2);
    // The unlocked rims come out in ascending order, whatever order the keys were set in.
    EXPECT_THAT(styled.unlockedRims, ElementsAre(1, 3));
    EXPECT_THAT(styled.unlockedBodyPaints, ElementsAre(6));
    EXPECT_EQ(styled.windowPaintIndex, 8);
    EXPECT_EQ(styled.plateText, "OLD 1");
    EXPECT_TRUE(SaveManager::GetLevelData(99).isCompleted);
    EXPECT_EQ(SaveManager::GetModeData(ModeType::StuntMode).selectedLevel, 4);
    // This key has no field of its own in the profile, and is still found by its old name.
    EXPECT_EQ(SaveManager::GetInt("HighEnd"), 1);
}

TEST_F(SaveManagerTest, SelectionsOutsideTheCataloguesAreCaught) {
    // With no catalogue registered, both selections are empty rather than an error.
    EXPECT_FALSE(Selection::Level());
    EXPECT_FALSE(Selection::Vehicle());

    const auto vehicles = std::make_shared<VehicleDatabase>();
    vehicles->allVehicles = {std::make_shared<VehicleProfile>(), std::make_shared<VehicleProfile>()};
    const auto levels = std::make_shared<LevelDataset>();
    ModeProfile& career = *levels->allModes.emplace_back(std::make_shared<ModeProfile>());
    career.modeType = ModeType::Career;
    career.levelsNeeded = 2;
    career.SetUpLevels();
    Resources::Register(VehicleDatabase::kResourceName, [=] { return vehicles; });
    Resources::Register(LevelDataset::kResourceName, [=] { return levels; });
    SaveManager::Data().currentActiveModeId = static_cast<int>(ModeType::Career);

    // Each catalogue has two entries, so -1 and 2 are out of range and 1 is valid. A bad vehicle
    // index falls back to the first vehicle, while a bad level index gives no level.
    for (const int stored : {-1, 2, 1}) {
        SaveManager::Data().selectedVehicleIndex = SaveManager::GetModeData(ModeType::Career).selectedLevel = stored;
        EXPECT_EQ(Selection::Vehicle(), vehicles->allVehicles[stored == 1 ? 1 : 0]);
        EXPECT_EQ(Selection::Level(), stored == 1 ? career.levels[1] : nullptr);
    }
    // The loop ends on the valid index 1, so Level returns the second entry here. Its name,
    // counted from 1, and its reward were filled in by SetUpLevels.
    EXPECT_EQ(Selection::Level()->levelName, "Level 2");
    EXPECT_EQ(Selection::Level()->rewardAmount, 2100);
}

}  // namespace
