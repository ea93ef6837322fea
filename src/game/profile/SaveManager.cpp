/*
 * Holds the profile in memory and keeps it in step with its file. Every access goes through
 * `Data`, which loads on first use: from the file, or from the old preferences when there is no
 * file. The lookups change memory alone, while the unlocks and the free-form setters go on to
 * `Save`, which writes the file and then passes the same text to the cloud copy. A file that could
 * not be read is copied aside before it is replaced.
 */
#include "game/profile/SaveManager.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Preferences.h"
#include "game/events/GameEventSystem.h"
#include "game/profile/CloudSave.h"

using namespace Engine;

namespace Vrell {
namespace {

struct State {
    // Empty until the first `Load`, which is how `Data` knows that it has to load.
    std::optional<PlayerData> data;
    std::filesystem::path saveFilePath;
    bool fileAwaitsRescue = false;  ///< It is unreadable and has no copy yet, so it must not be replaced.
};

// The flag is cleared after the copy, so a copy that throws leaves it set and the next `Save`
// tries again. A file that has vanished meanwhile needs no copy.
void RescueUnreadableFile(State& state) {
    if (state.fileAwaitsRescue && std::filesystem::exists(state.saveFilePath)) Files::CopyAside(state.saveFilePath);
    state.fileAwaitsRescue = false;
}

/// False when there is no file.
bool ReadProfile(State& state) {
    try {
        if (!std::filesystem::exists(state.saveFilePath)) return false;
        // If this throws, nothing is assigned, and the default profile that `Load` put there
        // stays.
        state.data = PlayerData::FromJson(Files::Read(state.saveFilePath), SaveManager::kFileName);
        // The game takes no more than there is, so a debt comes from an edited file. It would refuse even the free
        // first truck, and leave the player nothing to drive.
        state.data->cash = std::max(state.data->cash, 0);
    } catch (const std::exception& failure) {
        Log::Error("[SaveManager] Failed to load JSON save: {}", failure.what());
        // Set before the copy is tried, so that a failure there still holds back the next write.
        state.fileAwaitsRescue = true;
        Guarded("keeping the unreadable profile", [&] { RescueUnreadableFile(state); });
    }
    // Also reached after a failed read. The file does exist then, and `Load` must not bring in the
    // old preferences in its place.
    return true;
}

// `fresh` serves twice: its key is what is looked for, and the whole of it is appended when
// nothing matches. A record's position says nothing about its id: with ids 0 and 1 stored, asking
// for 3 puts it at position 2.
template <class Record>
Record& FindOrAppend(std::deque<Record>& records, int Record::*key, Record fresh) {
    const auto found = std::ranges::find(records, fresh.*key, key);
    return found == records.end() ? records.emplace_back(std::move(fresh)) : *found;
}

// A pointer rather than a value, so that callers can tell a stored 0 or false from a missing key,
// and can overwrite in place.
template <class T>
T* FindValue(std::deque<KeyValuePair<T>>& pairs, std::string_view key) {
    const auto found = std::ranges::find(pairs, key, &KeyValuePair<T>::key);
    return found == pairs.end() ? nullptr : &found->value;
}

template <class T>
T GetValue(std::deque<KeyValuePair<T>>& pairs, std::string_view key, T defaultValue) {
    const T* value = FindValue(pairs, key);
    return value ? *value : defaultValue;
}

// Saves even when the value is unchanged, and each time the whole profile is written. Whoever sets
// many values in a row pays for as many files.
template <class T>
void SetValue(std::deque<KeyValuePair<T>>& pairs, std::string_view key, T value) {
    if (T* known = FindValue(pairs, key)) {
        *known = std::move(value);
    } else {
        pairs.push_back({std::string(key), std::move(value)});
    }
    SaveManager::Save();
}

}  // namespace

// `data` refers to the optional itself, so it sees what `Load` puts there.
PlayerData& SaveManager::Data() {
    auto& data = Service<State>().data;
    if (!data) Load();
    return *data;
}

void SaveManager::Initialize() {
    auto& path = Service<State>().saveFilePath;
    if (path.empty()) path = Folders::Data() / kFileName;
}

void SaveManager::Load() {
    Initialize();
    auto& state = Service<State>();
    // Comes first, as it is what remains when reading fails. It also keeps `Data` from loading
    // again if it is called during the migration.
    state.data = PlayerData{};
    if (!ReadProfile(state) && Preferences::HasKey("Cash")) MigrateFromLegacyPrefs();
}

bool SaveManager::Save() {
    // `Data` has to come before the path and the flag are used: if nothing is loaded yet, it
    // loads, which settles both.
    const std::string text = Data().ToJson();
    auto& state = Service<State>();
    try {
        // Inside the `try` and ahead of the write: if the copy fails with a system error, the
        // write is skipped and the unreadable file stays in place.
        RescueUnreadableFile(state);
        Files::WriteAtomically(state.saveFilePath, text);
    } catch (const std::system_error& failure) {
        // A full or read-only disk must not stop the game halfway through what it was doing.
        Log::Error("[SaveManager] Failed to save the profile, which keeps its last saved state: {}", failure.what());
        return false;
    }
    CloudSave::TrackString("MasterJsonSave", text);
    return true;
}

VehicleSaveData& SaveManager::GetVehicleData(int id) {
    return FindOrAppend(Data().vehicleData, &VehicleSaveData::id, {.id = id});
}

// A new record starts with 1 in both fields, unlike a stored one that lacks them, which reads as
// 0.
LevelSaveData& SaveManager::GetLevelData(int id) {
    return FindOrAppend(Data().levelData, &LevelSaveData::id, {.id = id, .canSeeCutScene = 1, .scenarioNum = 1});
}

ModeSaveData& SaveManager::GetModeData(int id) {
    return FindOrAppend(Data().modeData, &ModeSaveData::id, {.id = id});
}

// Can append twice: first the mode, then the level within it.
LocalLevelSaveData& SaveManager::GetLocalLevelData(int modeId, int localIndex) {
    return FindOrAppend(GetModeData(modeId).levelProgress, &LocalLevelSaveData::localIndex, {.localIndex = localIndex});
}

// A stored -1 gives 0.
int SaveManager::GetHighestUnlockedLevelLocal(int modeId) {
    return std::max(GetModeData(modeId).highestUnlockedLevelIndex, 0);
}

// The exchange sets the flag and tells whether it was set before. The event goes out even if the
// write failed, as the vehicle is unlocked in memory.
void SaveManager::UnlockVehicle(int id) {
    if (std::exchange(GetVehicleData(id).isUnlocked, true)) return;
    Save();
    UI::GameEventSystem::TriggerVehicleUnlocked(id);
}

void SaveManager::UnlockCustomization(int vehicleId, CustomizationCategory category, int itemId) {
    auto* items = GetVehicleData(vehicleId).UnlockedItems(category);
    if (!items || std::ranges::count(*items, itemId) > 0) return;
    items->push_back(itemId);
    Save();
    UI::GameEventSystem::TriggerCustomizationUnlocked(category, itemId);
}

// Item 0 is answered before the category is looked at, so it counts as unlocked even for a value
// that is no category.
bool SaveManager::IsCustomizationUnlocked(int vehicleId, CustomizationCategory category, int itemId) {
    if (itemId == 0) return true;
    const auto* items = GetVehicleData(vehicleId).UnlockedItems(category);
    return items && std::ranges::count(*items, itemId) > 0;
}

// True if a list of any type has the key, so it does not promise that a given getter finds it:
// after `SetString("x", ...)`, `GetInt("x", 5)` still gives 5.
bool SaveManager::HasKey(std::string_view key) {
    PlayerData& data = Data();
    return FindValue(data.customInts, key) || FindValue(data.customStrings, key) || FindValue(data.customBools, key) ||
           FindValue(data.customFloats, key);
}

void SaveManager::SetInt(std::string_view key, int value) {
    SetValue(Data().customInts, key, value);
}

void SaveManager::SetFloat(std::string_view key, float value) {
    SetValue(Data().customFloats, key, value);
}

void SaveManager::SetBool(std::string_view name, bool value) {
    SetValue(Data().customBools, name, value);
}

void SaveManager::SetString(std::string_view key, std::string value) {
    SetValue(Data().customStrings, key, std::move(value));
}

int SaveManager::GetInt(std::string_view key, int defaultValue) {
    return GetValue(Data().customInts, key, defaultValue);
}

float SaveManager::GetFloat(std::string_view key, float defaultValue) {
    return GetValue(Data().customFloats, key, defaultValue);
}

bool SaveManager::GetBool(std::string_view name, bool defaultValue) {
    return GetValue(Data().customBools, name, defaultValue);
}

std::string SaveManager::GetString(std::string_view key, std::string defaultValue) {
    return GetValue(Data().customStrings, key, std::move(defaultValue));
}

}  // namespace Vrell
