#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "game/events/GameEnums.h"

// The records of the saved profile. They check nothing: test an index taken from them at both ends before using it,
// and add to cash and score with `SaturatingAdd`. Lists of records are deques, so that a reference to one record stays
// valid while others are appended. A new field also needs its line in PlayerData.cpp.
namespace Vrell {

struct VehicleSaveData {
    int id = 0;  ///< The index in the vehicle catalogue.
    bool isUnlocked = false;

    // Upgrade stages, 0..3.
    int powerStage = 0;
    int handlingStage = 0;
    int brakesStage = 0;

    // The item that is fitted in each category.
    int bodyPaintIndex = 0;
    int rimIndex = 0;
    int windowPaintIndex = 0;
    int rimPaintIndex = 0;
    int caliperPaintIndex = 0;
    int spoilerIndex = 0;
    int plateIndex = 0;
    std::string plateText = "BRV-2292";

    // The items that were bought or won. Item 0 is free and needs no entry.
    std::vector<int> unlockedBodyPaints;
    std::vector<int> unlockedRims;
    std::vector<int> unlockedWindowPaints;
    std::vector<int> unlockedRimPaints;
    std::vector<int> unlockedCaliperPaints;
    std::vector<int> unlockedSpoilers;
    std::vector<int> unlockedPlates;

    /// The fields above by category; null for a value that is no category.
    int* FittedItem(CustomizationCategory category);
    std::vector<int>* UnlockedItems(CustomizationCategory category);
};

/// A level under the older numbering, which all modes share.
struct LevelSaveData {
    int id = 0;
    bool isUnlocked = false;
    bool isCompleted = false;
    int canSeeCutScene = 0;
    int scenarioNum = 0;
};

/// The results of one level of one mode.
struct LocalLevelSaveData {
    int localIndex = 0;
    int starsAchieved = 0;  ///< The best so far, 0..3.
    bool isCompleted = false;
    float bestTime = 0;
};

struct ModeSaveData {
    int id = 0;  ///< A `ModeType`.
    bool isUnlocked = false;
    int selectedLevel = 0;
    int highestUnlockedLevelIndex = 0;
    std::deque<LocalLevelSaveData> levelProgress;
};

template <class T>
struct KeyValuePair {
    std::string key;
    T value{};
};
using StringIntPair = KeyValuePair<int>;
using StringBoolPair = KeyValuePair<bool>;
using StringStringPair = KeyValuePair<std::string>;
using StringFloatPair = KeyValuePair<float>;

/// Everything that the game keeps between runs. `SaveManager` owns the one copy.
struct PlayerData {
    bool hasMigratedFromPrefs = false;
    int cash = 500;
    int score = 500;
    int levelsCleared = 0;
    int unlockPercent = 0;  ///< 0..100, towards the next locked vehicle.

    int playerAvatarIndex = 0;
    std::string playerName = "Brovy";
    std::string playerAge = "27";

    bool sound = true;
    bool music = true;
    bool vibrationsEnabled = true;
    bool personalizedAdsEnabled = true;
    std::string controlType = "Steering";  ///< Or "Arrows", "Tilt", "Joystick".
    std::string gearType = "Auto";         ///< Or "Semi-Auto", "Manual".

    int currentActiveModeId = 0;    ///< A `ModeType`; 0 until the first level is launched.
    bool showRewardScreen = false;  ///< The menu opens with the vehicle-unlock sequence.
    int forFirstTimePlayer = 0;
    int cutSceneSkipButtonLogic = 0;
    int selectedVehicleIndex = 0;  ///< Read it through `Selection::VehicleIndex`.

    int dailyRewardCurrentDay = 1;         ///< The next day to claim, 1..7.
    std::string dailyRewardLastClaimDate;  ///< Local time as "12/31/2026 23:59:59"; empty before the first claim.
    bool dailyRewardsCompleted = false;

    std::deque<VehicleSaveData> vehicleData;
    std::deque<LevelSaveData> levelData;
    std::deque<ModeSaveData> modeData;
    std::deque<StringIntPair> customInts;
    std::deque<StringBoolPair> customBools;
    std::deque<StringStringPair> customStrings;
    std::deque<StringFloatPair> customFloats;

    /// The text of the profile file.
    std::string ToJson() const;
    /// Members that are left out keep their defaults. Throws `Engine::JsonError`, naming `source`.
    static PlayerData FromJson(std::string_view text, std::string source);
};

}  // namespace Vrell
