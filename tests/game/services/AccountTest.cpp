/*
 * Checks that what a player does reaches the achievements, the cloud blob, the preferences and the
 * log, with real files in the data folder. Start brings up the achievement manager, the cloud save
 * system and the sign-in manager, then lets frames pass. Tests act through game events, the save
 * manager or the legacy facade, and read the outcome back from the service or from disk. Relaunch
 * separates one session from the next, so what is found afterwards has to come from stored data.
 */
#include "engine/core/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/services/Services.h"
#include "game/events/GameEventSystem.h"
#include "game/profile/CloudSave.h"
#include "game/profile/SaveManager.h"
#include "game/services/AchievementIds_Tarn.h"
#include "game/services/AchievementManager.h"
#include "game/services/AchievementSystem_Tarn.h"
#include "game/services/AppServicesInit.h"
#include "game/services/AuthManager_Tarn.h"
#include "game/services/CloudSaveSystem_Tarn.h"
#include "game/services/CustomAnalytics.h"
#include "game/services/LegacyProfileFacade.h"
#include "game/services/RemoteConfigManager.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using namespace Vrell;
using Vrell::UI::GameEventSystem;
namespace fs = std::filesystem;

namespace {

class AccountTest : public EngineTest {
protected:
    using Progress = std::map<std::string, float>;

    void Start() {
        AchievementManager::Initialize();
        // Spawned ahead of the sign-in manager, so that the cloud save system is already there
        // when a sign-in takes place.
        Spawn<CloudSaveSystem_Tarn>();
        Spawn<AuthManager_Tarn>();
        Frames(2);
    }
    Progress Achieved() {
        Progress progress;
        // Gives reports that are still under way two frames to arrive before the list is loaded.
        Frames(2);
        Services().achievements->Load(Reply<std::optional<Achievements::List>, Failure>([&](const auto& list, auto&) {
            for (const Achievement& achievement : *list) progress[achievement.id] = achievement.percent;
        }));
        // The reply fills the local map by reference, so it has to be delivered here, before the
        // function returns.
        Frames();
        return progress;
    }
    fs::path Blob() const { return DataFolder() / "cloud" / "FULL_SAVE.cloud"; }
};

TEST_F(AccountTest, EachDeedEarnsItsAchievements) {
    const auto level = [](ModeType mode, int index) {
        return [=] { GameEventSystem::TriggerLevelCompleted(mode, index); };
    };
    const auto item = [](int category) {
        return [=] { GameEventSystem::TriggerCustomizationUnlocked(static_cast<CustomizationCategory>(category), 1); };
    };
    const auto stat = [](const char* name) { return [=] { GameEventSystem::TriggerVehicleUpgradedWithStat(name); }; };
    // The maps are compared whole, so an achievement too many fails a case just as a missing one
    // does. Values below 100 are partial progress: one career level gives 100 / 36, about 2.78
    // percent. Empty maps stand for deeds that earn nothing, such as categories 7 and -1 or the
    // unknown stat "horn".
    const std::vector<std::pair<std::function<void()>, Progress>> cases{
        {level(ModeType::EasyParking, 0), {{"Parking Beginner", 100}, {"Parking Professional", 5}}},
        {level(ModeType::HardParking, 19), {{"Precision Expert", 100}, {"Ultimate Parking Champion", 100}}},
        {level(ModeType::QDX, 7), {{"Dockyard Specialist", 100}, {"Harbor Master", 100}}},
        {level(ModeType::StuntMode, 8), {{"Stunt Performer", 25}}},
        {level(ModeType::Career, 0), {{"Career Climber", 100.0f / 36}}},
        {level(ModeType::FreeRoam, 0), {}},
        {item(6), {{"Identity Plate", 100}}},
        {item(7), {}},
        {item(-1), {}},
        {stat("Brakes"), {{"Brake Mastery", 100}}},
        {stat("horn"), {}},
        {[] { SaveManager::UnlockVehicle(4); }, {{"New Ride Unlocked", 100}, {"Fleet Collector", 5}}},
    };
    for (const auto& [deed, expected] : cases) {
        // Progress adds up across sessions, so each case drops the stored achievements and
        // relaunches before its deed. Otherwise the results of earlier rows would show up in later
        // ones.
        fs::remove(DataFolder() / "achievements.json");
        Relaunch();
        Start();
        deed();
        EXPECT_EQ(Achieved(), expected);
    }
}

TEST_F(AccountTest, TheLegendNeedsAllTheOthers) {
    Start();
    for (const std::string id : AchievementIds_Tarn::kRequiredForLegend) {
        // One required achievement is held at 99 percent, which must not pass for complete. Even
        // partial progress on the legend would put it in the map and fail the check below.
        AchievementSystem_Tarn::ReportProgress(id, id == "Clear Vision" ? 99 : 100);
    }
    EXPECT_FALSE(Achieved().contains("Trucking Legend"));
    AchievementSystem_Tarn::ReportProgress("Clear Vision", 100);
    EXPECT_EQ(Achieved()["Trucking Legend"], 100);
}

TEST_F(AccountTest, NothingIsSentUntilAPlayerWhoIsSignedOutSignsIn) {
    // Written before Start, so that silent sign-in is already off when the managers come up.
    Files::WriteAtomically(DataFolder() / "services.json", R"({"signInSilently": false})");
    Start();
    SaveManager::UnlockVehicle(1);
    // The unlocked vehicle gives the achievements something to report, and the pause gives the
    // cloud save an occasion to upload. Neither may leave a trace while the player is signed out.
    Game().SetPaused(true);
    Game().SetPaused(false);
    RunFor(2);
    EXPECT_TRUE(Achieved().empty());
    EXPECT_FALSE(fs::exists(Blob()));

    AuthManager_Tarn::Instance()->ManualSignIn();
    RunFor(1.2f);
    EXPECT_THAT(Files::Read(Blob()), testing::HasSubstr("MasterJsonSave"));
}

TEST_F(AccountTest, QuittingUploadsAndTheNextSignInRestoresThePreferencesButNotTheProfile) {
    Start();
    SaveManager::Data().cash = 7;
    SaveManager::Save();
    CloudSave::TrackInt("Cash", 7);
    // Relaunching ends the session and so uploads the blob with Cash at 7. The local files are
    // changed only afterwards, or the upload would carry the changed state.
    Relaunch();
    fs::remove(DataFolder() / "preferences.json");
    // The profile now disagrees with the uploaded one, 9 against 7, so a restore that touched it
    // would be noticed.
    Files::WriteAtomically(DataFolder() / SaveManager::kFileName, R"({"cash": 9})");

    Start();
    RunFor(1.2f);
    EXPECT_EQ(Preferences::GetInt("Cash"), 7);
    EXPECT_TRUE(fs::exists(DataFolder() / "preferences.json"));
    EXPECT_EQ(Files::Read(DataFolder() / SaveManager::kFileName), R"({"cash": 9})");
}

TEST_F(AccountTest, ADamagedBlobHarmsNothingAndIsReplacedByTheNextUpload) {
    fs::create_directory(Blob().parent_path());
    // The first blob is cut off in the middle of a string. The second is valid JSON whose "Laps"
    // is not a number, but its "Cash" of 1 could be read. Cash must still be 7 afterwards, which
    // shows that a blob is restored entirely or not at all.
    for (const char* damaged : {R"({"Items": [{"Key": "Ca)",
                                R"({"Items": [{"Key": "Cash", "Type": "int", "Value": "1"},
                                              {"Key": "Laps", "Type": "int", "Value": "x"}]})"}) {
        Files::WriteAtomically(Blob(), damaged);
        SaveManager::Save();
        CloudSave::TrackInt("Cash", 7);
        const std::string profile = Files::Read(DataFolder() / SaveManager::kFileName);
        Start();
        RunFor(1.2f);
        EXPECT_TRUE(TakeError("cloud save"));
        // Ending the session uploads again, and that is what replaces the damaged blob checked
        // below.
        Relaunch();
        EXPECT_EQ(Preferences::GetInt("Cash"), 7);
        EXPECT_EQ(Files::Read(DataFolder() / SaveManager::kFileName), profile);
        EXPECT_THAT(Files::Read(Blob()), testing::HasSubstr("MasterJsonSave"));
    }
}

TEST_F(AccountTest, TheFirstManagerAloneReadsTheRemoteValues) {
    Files::WriteAtomically(DataFolder() / "services.json",
                           R"({"remoteConfig": {"daily_reward_enabled": true, "parking_level_experiment": "B"}})");
    Spawn<AppServicesInit>();
    Spawn<RemoteConfigManager>();
    // A second manager must stay passive: the log line expected exactly once below would appear
    // twice if both read the values.
    Spawn<RemoteConfigManager>();
    // The variant is still empty here because initialization needs some frames to finish.
    EXPECT_FALSE(RemoteConfigManager::ParkingExperimentVariant());
    Frames(5);
    EXPECT_TRUE(AppServicesInit::IsInitialized());
    EXPECT_EQ(RemoteConfigManager::ParkingExperimentVariant(), "B");
    EXPECT_EQ(Logged("Daily Reward Enabled: True"), 1);
}

TEST_F(AccountTest, TheLegacyFacadeSavesBestResultsAndReportsThem) {
    using Legacy = LegacyProfileFacade;
    Start();
    Legacy::SetLevelComplete(0, static_cast<int>(ModeType::EasyParking));
    // Vehicle 0 counts towards the collection but does not bring "New Ride Unlocked", unlike
    // vehicle 4 in the table of deeds.
    Legacy::SetUnlockedVehicle(0);
    EXPECT_EQ(Achieved(), (Progress{{"Parking Beginner", 100}, {"Parking Professional", 5}, {"Fleet Collector", 5}}));
    // An index beyond the range is stored as the limit: 250 comes back as 100.
    Legacy::SetAvatarIndex(250);
    Legacy::SaveLevelProgress(ModeType::StuntMode, 2, 3, 50);
    // The second run is faster but earns fewer stars. Each best is kept separately, so the level
    // ends up with 3 stars from the first run and 40 from the second.
    Legacy::SaveLevelProgress(ModeType::StuntMode, 2, 2, 40);

    Relaunch();
    EXPECT_TRUE(Legacy::GetLevelCompleted(0));
    EXPECT_EQ(Legacy::GetAvatarIndex(), 100);
    EXPECT_EQ(Legacy::GetLocalLevelData(ModeType::StuntMode, 2).starsAchieved, 3);
    EXPECT_EQ(Legacy::GetLocalLevelData(ModeType::StuntMode, 2).bestTime, 40);
}

TEST_F(AccountTest, TheLogFollowsTheLevels) {
    CustomAnalytics::Initialize();
    SaveManager::Data().currentActiveModeId = static_cast<int>(ModeType::StuntMode);
    // The start and failure lines take their number from the selected level of the active mode, 5,
    // while the completion line uses the index carried by its event, 3. Different numbers show
    // which source was used.
    SaveManager::GetModeData(ModeType::StuntMode).selectedLevel = 5;
    GameEventSystem::TriggerMissionInitialized({});
    GameEventSystem::TriggerMissionFailed();
    GameEventSystem::TriggerLevelCompleted(ModeType::StuntMode, 3);
    for (const char* line : {"Level Started: 5", "Level Failed: 5", "Level Completed: 3", "[Analytics Event] C_L_3"}) {
        EXPECT_EQ(Logged(line), 1) << line;
    }
}

}  // namespace
