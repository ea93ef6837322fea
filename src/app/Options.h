#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "engine/platform/Window.h"

namespace Vrell::App {

struct Options {
    std::filesystem::path dataFolder;
    Engine::Window::Options window{.title = "Haulmere"};
    std::optional<int> quality;
    std::string scene;  ///< Empty for the game's first scene.
    bool developer = false;
};

/// The options, or else the status to exit with: help, the version or the complaint has been printed then.
std::variant<Options, int> ParseCommandLine(int argc, char** argv);

}  // namespace Vrell::App
