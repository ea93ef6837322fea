#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Engine {

/// What the optional `services.json` in the data folder says. The README describes it.
struct ServiceSettings {
    using Values = std::map<std::string, std::string>;

    static constexpr const char* kFileName = "services.json";

    bool signInSilently = true;
    std::filesystem::path cloudFolder;  ///< Empty for the game's own.
    Values remoteConfig;                ///< Flags are "true" and "false".
    bool ads = true;
    std::string storePage;

    /// A file with any mistake is logged, and the defaults are used.
    static ServiceSettings Load();
};

}  // namespace Engine
