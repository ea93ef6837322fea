/*
 * Keeps the preferences in a map that the first access loads from JSON and Flush writes back.
 * Getters and setters alike go through All, so loading comes before any change. The file's path is
 * worked out anew at each use, while loaded values stay, so the data folder must be set before the
 * first access.
 */
#include "engine/platform/Preferences.h"

#include <map>
#include <variant>

#include "engine/core/Files.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/platform/Folders.h"

namespace Engine::Preferences {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct Store {
    // Empty means not read yet, unlike a store that was read and holds nothing.
    std::optional<Values> values;  ///< Read on first use.
    bool changed = false;
};

std::filesystem::path StoreFile() {
    return Folders::Data() / "preferences.json";
}

Value ReadValue(const Json& json) {
    if (json.IsText()) return json.As<std::string>();
    // The spelling decides the type: 3 becomes an int and 3.5 a float, and GetFloat on the former
    // gives its fallback.
    if (json.IsInteger()) return json.As<int>();
    return json.As<float>();
}

Values ReadStore() {
    std::error_code ignored;
    // A missing file is normal on a first run, so it is not logged as a failure.
    if (!std::filesystem::exists(StoreFile(), ignored)) return {};
    try {
        Values values;
        for (const auto& [key, json] : Json::Load(StoreFile()).Members()) values[key] = ReadValue(json);
        return values;
    } catch (const JsonError& failure) {
        Log::Error("[Preferences] Failed to load: {}", failure.what());
        // The copy has to be made now, because the next Flush with changes replaces the file.
        Guarded("keeping the unreadable preferences", [] { Files::CopyAside(StoreFile()); });
        return {};
    }
}

Values& All() {
    auto& values = Service<Store>().values;
    if (!values) values = ReadStore();
    return *values;
}

template <class T>
T Get(std::string_view key, T fallback) {
    const auto found = All().find(key);
    // get_if gives null when the key holds another type, so nothing is converted.
    const T* value = found == All().end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(std::string key, Value value) {
    All()[std::move(key)] = std::move(value);
    Service<Store>().changed = true;
}

}  // namespace

bool HasKey(std::string_view key) {
    return All().contains(key);
}

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string GetString(std::string_view key, std::string fallback) {
    return Get(key, std::move(fallback));
}

void SetInt(std::string key, int value) {
    Set(std::move(key), value);
}

void SetFloat(std::string key, float value) {
    Set(std::move(key), std::isfinite(value) ? value : 0.0f);  // JSON cannot spell the others.
}

void SetString(std::string key, std::string value) {
    Set(std::move(key), std::move(value));
}

void Flush() {
    auto& store = Service<Store>();
    if (!store.changed) return;
    nlohmann::json tree;
    // Each value is written in its own type, which is what ReadValue later goes by. A change
    // implies at least one entry, so the tree is not left null.
    for (const auto& entry : All()) std::visit([&](const auto& value) { tree[entry.first] = value; }, entry.second);
    try {
        Files::WriteAtomically(StoreFile(), JsonRecord::Print(tree));
        // Cleared only after the write has succeeded, so a failure leaves the changes due for the
        // next call.
        store.changed = false;
    } catch (const std::system_error& failure) {
        Log::Error("[Preferences] Failed to save: {}", failure.what());
    }
}

}  // namespace Engine::Preferences
