/*
 * Turns an optional JSON file into settings by starting from the struct's defaults and replacing
 * what the file names. A JsonError on the way discards the half-filled result, so the caller gets
 * the whole file's settings or plain defaults.
 */
#include "engine/services/desktop/ServiceSettings.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Folders.h"

namespace Engine {
namespace {

std::string WebAddress(const Json& field) {
    auto address = field.As<std::string>();
    if (!address.starts_with("https://") && !address.starts_with("http://")) field.Fail("expected a web address");
    return address;
}

ServiceSettings Read(const Json& file) {
    file.AllowOnly({"signInSilently", "cloudFolder", "remoteConfig", "ads", "storePage"});
    ServiceSettings settings;
    settings.signInSilently = file.Get("signInSilently", settings.signInSilently);
    settings.ads = file.Get("ads", settings.ads);
    // A relative folder lands below the data folder; an absolute one replaces it, as the path
    // operator does.
    if (const auto folder = file.Find("cloudFolder"))
        settings.cloudFolder = Folders::Data() / folder->As<std::string>();
    if (const auto page = file.Find("storePage")) settings.storePage = WebAddress(*page);
    if (const auto values = file.Find("remoteConfig")) {
        for (const auto& [key, value] : values->Members()) {
            // Anything but text is read as a bool and stored as "true" or "false", the spelling
            // that flag lookups compare with.
            settings.remoteConfig[key] = value.IsText() ? value.As<std::string>() : fmt::to_string(value.As<bool>());
        }
    }
    return settings;
}

}  // namespace

ServiceSettings ServiceSettings::Load() {
    const auto file = Folders::Data() / kFileName;
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) return {};
    try {
        return Read(Json::Load(file));
    } catch (const JsonError& mistake) {
        Log::Error("[Services] {}. Using the defaults.", mistake.what());
        return {};
    }
}

}  // namespace Engine
