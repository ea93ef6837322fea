// Earlier versions of the game kept each value under its own key in the preference store. The keys are left in place.

#include <array>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "game/profile/SaveManager.h"

using namespace Engine;

namespace Vrell {
namespace {

using fmt::format;
using Preferences::GetInt;
using Preferences::GetString;
using Preferences::HasKey;

// How many of each the old layout had room for.
constexpr int kVehicles = 30;
constexpr int kLevels = 100;
constexpr int kModes = 10;
// Ids 1 to 49 are looked up, because the loop over the lock keys starts at 1.
constexpr int kItems = 50;

/// What follows "Vehicle<id>" in a category's keys.
struct CategoryKeys {
    CustomizationCategory category;
    // The fitted item's number: vehicle 3 has it under "Vehicle3Rims".
    const char* fitted;
    // Followed by the item's id: "Vehicle3RimsLocks4" set to 1 means that item 4 is unlocked.
    const char* unlocked;
};
// Each category needs a row. One left out would still compile, with null suffixes in its place.
constexpr std::array<CategoryKeys, kCustomizationCategoryCount> kCategoryKeys{{
    {CustomizationCategory::BodyPaint, "BodyColour", "BodyColourLock"},  // The one without a plural.
    {CustomizationCategory::Rims, "Rims", "RimsLocks"},
    {CustomizationCategory::WindowPaint, "GlassColour", "GlassColourLocks"},
    {CustomizationCategory::RimsPaint, "RimsColour", "RimsColourLocks"},
    {CustomizationCategory::CaliperPaint, "CaliperColour", "CaliperColourLocks"},
    {CustomizationCategory::Spoiler, "Spoiler", "SpoilerLocks"},
    {CustomizationCategory::NumberPlate, "Plate", "PlateLocks"},
}};

// Just the value 1 counts as on; a 2 reads as off. A missing key takes the fallback.
bool IsOn(std::string_view key, int fallback = 0) {
    return GetInt(key, fallback) == 1;
}

void MigrateScalars(PlayerData& data) {
    data.cash = GetInt("Cash");
    data.score = GetInt("Score");
    data.levelsCleared = GetInt("LevelsCleared");
    data.unlockPercent = GetInt("unlockpercent");
    data.playerAvatarIndex = GetInt("PlayerAvatarIndex");
    // Sound and music count as on when their keys were never written.
    data.sound = IsOn("Sound", 1);
    data.music = IsOn("Music", 1);
    data.forFirstTimePlayer = GetInt("ForFirstTimePlayer");
    data.cutSceneSkipButtonLogic = GetInt("CutSceneSkipButtonLogic");
    data.selectedVehicleIndex = GetInt("SelectedVehicle");
    data.dailyRewardCurrentDay = GetInt("DR_CurrentDay", 1);
    data.dailyRewardLastClaimDate = GetString("DR_LastClaimDate");
    data.dailyRewardsCompleted = IsOn("DR_RewardsCompleted");
}

void MigrateVehicle(int id) {
    // This key has a space, as in "Vehicle 3", unlike the customization keys.
    const std::string owned = format("Vehicle {}", id);
    const std::string power = format("PowerStage{}", id);
    // Without either key the record is not touched here, so its defaults are not overwritten.
    if (!HasKey(owned) && !HasKey(power)) return;
    VehicleSaveData& vehicle = SaveManager::GetVehicleData(id);
    vehicle.isUnlocked = IsOn(owned);
    vehicle.powerStage = GetInt(power);
    vehicle.handlingStage = GetInt(format("HandlingStage{}", id));
    vehicle.brakesStage = GetInt(format("BrakesStage{}", id));
}

void MigrateLevel(int id) {
    const std::string unlocked = format("Level_{}_Unlocked", id);
    const std::string completed = format("Level_{}_Completed", id);
    if (!HasKey(unlocked) && !HasKey(completed)) return;
    LevelSaveData& level = SaveManager::GetLevelData(id);
    level.isUnlocked = IsOn(unlocked);
    level.isCompleted = IsOn(completed);
    // These two fall back to 1, as a level can have a lock key without them.
    level.canSeeCutScene = GetInt(format("CanSeeCutSceneOfLevel{}", id), 1);
    level.scenarioNum = GetInt(format("ScenarioOfLevel{}", id), 1);
}

void MigrateMode(int id) {
    const std::string unlocked = format("Mode_{}_Unlocked", id);
    // Built from the mode's name, not its id, so a change to what ToString returns would lose the
    // old selection.
    const std::string selectedLevel = ToString(static_cast<ModeType>(id)) + "-Levels";
    if (!HasKey(unlocked) && !HasKey(selectedLevel)) return;
    ModeSaveData& mode = SaveManager::GetModeData(id);
    mode.isUnlocked = IsOn(unlocked);
    mode.selectedLevel = GetInt(selectedLevel);
}

void MigrateCustomization(int id) {
    VehicleSaveData& vehicle = SaveManager::GetVehicleData(id);
    // Without an old key, the text already in the record stays.
    vehicle.plateText = GetString(format("Vehicle{}PlateText", id), vehicle.plateText);
    for (const CategoryKeys& keys : kCategoryKeys) {
        *vehicle.FittedItem(keys.category) = GetInt(format("Vehicle{}{}", id, keys.fitted));
        auto& unlocked = *vehicle.UnlockedItems(keys.category);
        for (int item = 1; item < kItems; ++item) {
            // Appended without a search for duplicates, so migrating twice into one profile would
            // list the items twice.
            if (IsOn(format("Vehicle{}{}{}", id, keys.unlocked, item))) unlocked.push_back(item);
        }
    }
}

void MigrateMarkers(PlayerData& data) {
    for (const char* key : {"isOpenedBox", "LowEnd", "HighEnd", "LocksPrefsSet"}) {
        // Copied only if present, so a marker that was never set does not turn up as a stored
        // value.
        if (HasKey(key)) data.customInts.push_back({key, GetInt(key)});
    }
}

}  // namespace

// Reads the old keys group by group into the profile and saves it once at the end. Vehicles take
// two passes: the first skips an id without an ownership or power key, while the second, for
// customization, handles each of the 30 ids.
void SaveManager::MigrateFromLegacyPrefs() {
    Log::Info("[SaveManager] Migrating the older preference keys to the JSON profile...");
    MigrateScalars(Data());
    for (int id = 0; id < kVehicles; ++id) MigrateVehicle(id);
    for (int id = 0; id < kLevels; ++id) MigrateLevel(id);
    for (int id = 0; id < kModes; ++id) MigrateMode(id);
    for (int id = 0; id < kVehicles; ++id) MigrateCustomization(id);
    MigrateMarkers(Data());
    // Set before Save, so that the mark is written together with the migrated values.
    Data().hasMigratedFromPrefs = true;
    Save();
    Log::Info("[SaveManager] Migration Complete.");
}

}  // namespace Vrell
