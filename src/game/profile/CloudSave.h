#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Vrell {

struct TrackedPrefEntry {
    std::string Key;
    std::string Type;  ///< "int", "float", "bool" or "string". Any other is carried along untouched.
    std::string Value;
};

/// The preferences that go to the cloud. Tracking one writes it to the preference store and notes it in a list, which
/// starts empty in every run and travels as one JSON text.
class CloudSave {
public:
    /// The root of that text.
    struct Wrapper {
        std::vector<TrackedPrefEntry> Items;
    };

    CloudSave() = delete;

    static void TrackInt(const std::string& key, int value);
    static void TrackFloat(const std::string& key, float value);
    static void TrackBool(const std::string& key, bool value);
    static void TrackString(const std::string& key, const std::string& value);

    static std::string SaveToJson();
    /// Replaces the list and writes its entries to the preference store, but never to the profile. An empty text, or
    /// one without "Items", changes nothing; nor does one with any flaw, which throws `Engine::JsonError`.
    static void LoadFromJson(std::string_view json);
};

}  // namespace Vrell
