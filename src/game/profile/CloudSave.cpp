/*
 * Keeps a list of tracked preferences beside the preference store and turns it into JSON and back.
 * The Track functions write a value to the store, then note it as text with its type. LoadFromJson
 * parses and checks the whole incoming text before it clears the list, and Restore then rebuilds
 * list and store from it.
 */
#include "game/profile/CloudSave.h"

#include <charconv>

#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/platform/Preferences.h"

using namespace Engine;

namespace Vrell {

void VisitFields(RecordOf<TrackedPrefEntry> auto& entry, auto visit) {
    visit("Key", entry.Key);
    visit("Type", entry.Type);
    visit("Value", entry.Value);
}

// The quoted names are the keys in the saved text, and LoadFromJson looks for "Items" by the same
// name, so the two must change together.
void VisitFields(RecordOf<CloudSave::Wrapper> auto& wrapper, auto visit) {
    visit("Items", wrapper.Items);
}

namespace {

constexpr const char* kBlobName = "cloud save";

CloudSave::Wrapper& Tracked() {
    return Service<CloudSave::Wrapper>();
}

void Track(TrackedPrefEntry entry) {
    auto& entries = Tracked().Items;
    // Keeps one entry per key: tracking "coins" as 5 and then as 9 leaves the 9 in the first one's
    // place.
    const auto known = std::ranges::find(entries, entry.Key, &TrackedPrefEntry::Key);
    (known == entries.end() ? entries.emplace_back() : *known) = std::move(entry);
}

// The whole text must be a number in range: "12" passes, while "", " 12", "12a" and an overflowing
// value throw.
template <class Number>
Number NumberIn(const TrackedPrefEntry& entry) {
    Number number{};
    const char* end = entry.Value.data() + entry.Value.size();
    const auto [stop, error] = std::from_chars(entry.Value.data(), end, number);
    if (error != std::errc{} || stop != end) {
        throw JsonError(fmt::format("{}: the value of '{}' is no {}", kBlobName, entry.Key, entry.Type));
    }
    return number;
}

// Converts just for the exception. Bool and string values pass with any text.
void Check(const TrackedPrefEntry& entry) {
    if (entry.Type == "int") NumberIn<int>(entry);
    if (entry.Type == "float") NumberIn<float>(entry);
}

void Restore(const TrackedPrefEntry& entry) {
    const auto log = [&](const char* type) {
        Log::Info("[CLOUD LOAD] {} Key: {} | Value: {}", type, entry.Key, entry.Value);
    };
    if (entry.Type == "int") {
        Preferences::SetInt(entry.Key, NumberIn<int>(entry));
        log("Int");
    } else if (entry.Type == "float") {
        Preferences::SetFloat(entry.Key, NumberIn<float>(entry));
        log("Float");
    } else if (entry.Type == "bool") {
        Preferences::SetInt(entry.Key, entry.Value == "1" ? 1 : 0);
        log("Bool");
    } else if (entry.Type == "string") {
        Preferences::SetString(entry.Key, entry.Value);
        log("String");
    }
    // An unknown type reaches this line too, so the next upload still carries it.
    Track(entry);
}

}  // namespace

void CloudSave::TrackInt(const std::string& key, int value) {
    Preferences::SetInt(key, value);
    Track({key, "int", std::to_string(value)});
}

void CloudSave::TrackFloat(const std::string& key, float value) {
    Preferences::SetFloat(key, value);
    // fmt gives the shortest text that reads back as the same float; std::to_string would turn
    // 0.0000001 into 0.000000.
    Track({key, "float", fmt::to_string(value)});
    Log::Info("[CLOUD TRACK] Float Key: {} | Value: {}", key, value);
}

void CloudSave::TrackBool(const std::string& key, bool value) {
    Preferences::SetInt(key, value ? 1 : 0);
    Track({key, "bool", value ? "1" : "0"});
    Log::Info("[CLOUD TRACK] Bool Key: {} | Value: {}", key, value ? "True" : "False");
}

void CloudSave::TrackString(const std::string& key, const std::string& value) {
    Preferences::SetString(key, value);
    Track({key, "string", value});
    Log::Info("[CLOUD TRACK] String Key: {} | Value: {}", key, value);
}

std::string CloudSave::SaveToJson() {
    for (const auto& entry : Tracked().Items) {
        Log::Info("[CLOUD SAVE] Key: {} | Type: {} | Value: {}", entry.Key, entry.Type, entry.Value);
    }
    return JsonRecord::Write(Tracked());
}

void CloudSave::LoadFromJson(std::string_view json) {
    if (json.empty()) return;
    const Json blob = Json::Parse(json, kBlobName);
    if (!blob.Find("Items")) return;
    Wrapper restored;
    JsonRecord::Read(blob, restored);
    // A restore that stopped half way would make the next upload drop the rest.
    std::ranges::for_each(restored.Items, Check);
    // Restore fills the list again through Track, so of two entries with one key the later wins.
    // Keys absent from the text leave the list, but their stored preferences remain.
    Tracked().Items.clear();
    std::ranges::for_each(restored.Items, Restore);
}

}  // namespace Vrell
