/*
 * Gives static access to single values of the player's profile, which SaveManager owns. The
 * private helpers Data, Level and Vehicle fetch a record by reference; getters read a field from
 * it, and most setters pass the field to Store, which assigns it and saves the profile. Free-form
 * values go straight to SaveManager by key instead. The class keeps no profile data of its own;
 * the one piece of state it adds is the selected mode, which decides whose level GetSelectedLevel
 * and SetSelectedLevel touch, so assign it before calling them.
 */
#pragma once

#include <string>

#include "game/profile/SaveManager.h"

namespace Vrell {

/// The profile by one call for each value, as code written for the older layout expects it. Every setter saves at
/// once. New code uses `SaveManager`.
class LegacyProfileFacade {
public:
    // All members are static, so there is never an object to create.
    LegacyProfileFacade() = delete;

    /// The mode that `GetSelectedLevel` and `SetSelectedLevel` work on. It names none until it is assigned.
    static ModeType& selectedMode();

    static int getForFirstTimePlayer() { return Data().forFirstTimePlayer; }
    // The number is stored as given; neither this setter nor its neighbours for the cutscene and
    // scenario values check a range.
    static void setForFirstTimePlayer(int val) { Store(Data().forFirstTimePlayer, val); }
    static int getCutSceneSkipButtonLogic() { return Data().cutSceneSkipButtonLogic; }
    static void setCutSceneSkipButtonLogic(int val) { Store(Data().cutSceneSkipButtonLogic, val); }

    // Levels under the numbering that all modes share.
    static int getCanSeeCutSceneOfLevel(int level) { return Level(level).canSeeCutScene; }
    static void setCanSeeCutSceneOfLevel(int level, int val) { Store(Level(level).canSeeCutScene, val); }
    static int getScenarioOfLevel(int level) { return Level(level).scenarioNum; }
    static void setScenarioOfLevel(int level, int scenarioNum) { Store(Level(level).scenarioNum, scenarioNum); }
    static bool GetLevelUnlocked(int number) { return Level(number).isUnlocked; }
    // One way: the facade has no call that locks a level again, and the same holds for completion,
    // modes and vehicles.
    static void SetLevelUnlock(int number) { Store(Level(number).isUnlocked, true); }
    static bool GetLevelCompleted(int number) { return Level(number).isCompleted; }
    static void SetLevelComplete(int number) { Store(Level(number).isCompleted, true); }
    /// Also reports that mode's achievements.
    static void SetLevelComplete(int number, int modeInt);

    // Modes, and their own levels.
    static int getSelectedLevelOfMode(ModeType m) { return SaveManager::GetModeData(m).selectedLevel; }
    // Unlike SetSelectedLevel, this takes the mode from the caller, ignores selectedMode and
    // leaves the "SelectedLevel" key alone.
    static void setSelectedLevelOfMode(ModeType m, int level) {
        Store(SaveManager::GetModeData(m).selectedLevel, level);
    }
    static bool GetModeUnlock(int modeNo) { return SaveManager::GetModeData(modeNo).isUnlocked; }
    static void SetModeUnlock(int modeNo) { Store(SaveManager::GetModeData(modeNo).isUnlocked, true); }
    // The mode is looked up at each call, so the same call can give another level once
    // selectedMode has been reassigned.
    static int GetSelectedLevel() { return getSelectedLevelOfMode(selectedMode()); }
    /// Also keeps the number under the key "SelectedLevel".
    static void SetSelectedLevel(int number);
    static int GetHighestUnlockedLevelLocal(ModeType mode);
    // Takes an index within the mode, not the shared numbering that SetLevelUnlock uses, and never
    // lowers the stored mark.
    static void UnlockLevelLocal(ModeType mode, int localIndex);
    // Hands out a reference, so a caller can change the record directly; such a change does not
    // pass through Store and is not saved by it. SaveLevelProgress relies on this to set several
    // fields before one save.
    static LocalLevelSaveData& GetLocalLevelData(ModeType mode, int localIndex);
    /// Keeps the best stars and the best time.
    static void SaveLevelProgress(ModeType mode, int localIndex, int stars, float completionTime);
    // The active mode is held as an int, hence the cast. This is a separate value from
    // selectedMode, and changing one does not change the other.
    static bool IsFreeRoam() { return Data().currentActiveModeId == static_cast<int>(ModeType::FreeRoam); }
    /// False does nothing.
    static void SetFreeRoam(bool value);

    static bool GetUnlockedVehicle(int number) { return Vehicle(number).isUnlocked; }
    /// Also reports the fleet's achievements.
    static void SetUnlockedVehicle(int number);
    static int GetSelectedVehicle() { return Data().selectedVehicleIndex; }
    static void SetSelectedVehicle(int number) { Store(Data().selectedVehicleIndex, number); }
    static int GetPowerStage(int vehicleNo) { return Vehicle(vehicleNo).powerStage; }
    // No upper or lower limit is applied to the stage here or in the handling and brakes setters,
    // so the caller must pass one that the vehicle has.
    static void SetPowerStage(int vehicleNo, int stageToSet) { Store(Vehicle(vehicleNo).powerStage, stageToSet); }
    static int GetHandlingStage(int vehicleNo) { return Vehicle(vehicleNo).handlingStage; }
    static void SetHandlingStage(int vehicleNo, int stageToSet) { Store(Vehicle(vehicleNo).handlingStage, stageToSet); }
    static int GetBrakesStage(int vehicleNo) { return Vehicle(vehicleNo).brakesStage; }
    static void SetBrakesStage(int vehicleNo, int stageToSet) { Store(Vehicle(vehicleNo).brakesStage, stageToSet); }

    static bool GetSound() { return Data().sound; }
    static void SetSound(bool v) { Store(Data().sound, v); }
    static bool GetMusic() { return Data().music; }
    static void SetMusic(bool v) { Store(Data().music, v); }
    // These two are kept within 0..100.
    static int GetUnlockPercent() { return Data().unlockPercent; }
    static void SetUnlockPercent(int number);
    static int GetAvatarIndex() { return Data().playerAvatarIndex; }
    static void SetAvatarIndex(int number);

    static int GetTotalLevelsCleared() { return Data().levelsCleared; }
    static int GetCash() { return Data().cash; }
    // Plain digits without grouping: 12500 gives "12500".
    static std::string GetCashString() { return std::to_string(GetCash()); }
    static void IncreaseCash(int v);
    static void IncreaseScore(int v);

    // Free-form values.
    static bool HasKey(std::string_view key) { return SaveManager::HasKey(key); }
    // The fallback is passed on to SaveManager, as in the number and string getters below; this
    // class does not look at whether the key exists.
    static bool GetBool(std::string_view name, bool fallback = false) { return SaveManager::GetBool(name, fallback); }
    /// Always answers true.
    static bool SetBool(std::string_view name, bool value);
    static int GetInt(std::string_view key, int fallback = 0) { return SaveManager::GetInt(key, fallback); }
    static void SetInt(std::string_view key, int value) { SaveManager::SetInt(key, value); }
    static float GetFloat(std::string_view key, float fallback = 0) { return SaveManager::GetFloat(key, fallback); }
    static void SetFloat(std::string_view key, float value) { SaveManager::SetFloat(key, value); }
    static std::string GetString(std::string_view key, const std::string& fallback = {}) {
        return SaveManager::GetString(key, fallback);
    }
    static void SetString(std::string_view key, const std::string& value) { SaveManager::SetString(key, value); }

    // Ways to play that the game no longer has.
    static bool IsMultiplayer() { return false; }
    // Accepted and dropped, so older callers still compile; IsMultiplayer goes on answering false
    // whatever is passed.
    static void SetMultiplayer(bool /*value*/) {}
    static bool GetInfiniteDrive() { return false; }
    static void SetInfiniteDrive(bool /*value*/) {}
    static std::string GetInfiniteDriveLocation() { return "Desert"; }
    static void SetInfiniteDriveLocation(const std::string& /*location*/) {}

private:
    // Returned by reference, as are the two records below, because Store must write into the
    // profile itself and not into a copy.
    static PlayerData& Data() { return SaveManager::Data(); }
    static LevelSaveData& Level(int id) { return SaveManager::GetLevelData(id); }
    static VehicleSaveData& Vehicle(int id) { return SaveManager::GetVehicleData(id); }

    // Both parameters deduce T, so the field and the value must have exactly the same type; that
    // is why SetFreeRoam casts the mode to int first. The field must belong to the profile, or the
    // save that follows would not carry it. The save runs even when the value is unchanged, so
    // setting many fields this way saves once for each.
    template <class T>
    static void Store(T& field, T value) {
        field = value;
        SaveManager::Save();
    }
};

}  // namespace Vrell
