#pragma once

#include <string>
#include <string_view>

#include "game/profile/PlayerData.h"

namespace Vrell {

/// Owns the player's profile. Change its fields through `Data` or the lookups, then call `Save`.
class SaveManager {
public:
    static constexpr const char* kFileName = "player_data.json";

    SaveManager() = delete;

    /// Loaded on first use.
    static PlayerData& Data();

    /// Settles where the file is. `Load` and `Save` do this themselves.
    static void Initialize();
    /// Replaces the profile, and with it every record handed out, by the file's. A file that cannot be read is logged
    /// and copied aside, and the game goes on with a new profile.
    static void Load();
    /// Replaces the file and hands its text to the cloud copy, and answers whether it could. A failed write is logged
    /// and leaves the old file whole, and the game goes on with the profile in memory, which the next save that works
    /// keeps; a caller that must know checks the answer.
    static bool Save();

    // Each finds the first record with that id, or appends a new one without saving.
    static VehicleSaveData& GetVehicleData(int id);
    static LevelSaveData& GetLevelData(int id);
    static ModeSaveData& GetModeData(int id);
    static ModeSaveData& GetModeData(ModeType mode) { return GetModeData(static_cast<int>(mode)); }
    static LocalLevelSaveData& GetLocalLevelData(int modeId, int localIndex);
    /// The first level is always open, whatever the record says.
    static int GetHighestUnlockedLevelLocal(int modeId);

    // An unlock saves and then tells the hub, the first time only.
    static void UnlockVehicle(int id);
    static void UnlockCustomization(int vehicleId, CustomizationCategory category, int itemId);
    /// Item 0 always is.
    static bool IsCustomizationUnlocked(int vehicleId, CustomizationCategory category, int itemId);

    // Free-form values. Each type has its own keys, and every setter saves.
    static bool HasKey(std::string_view key);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetBool(std::string_view name, bool value);
    static void SetString(std::string_view key, std::string value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static bool GetBool(std::string_view name, bool defaultValue = false);
    static std::string GetString(std::string_view key, std::string defaultValue = {});

private:
    /// In LegacyMigration.cpp.
    static void MigrateFromLegacyPrefs();
};

}  // namespace Vrell
