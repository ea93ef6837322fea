#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/platform/Folders.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "tools/playtest/driver/Player.h"

namespace Playtest {

/// One launch of the real game without a display, with its content installed and no scene loaded yet.
class GameRun {
public:
    struct Options {
        std::filesystem::path dataFolder;  ///< A temporary one when empty.
        std::uint64_t seed = 1;
        glm::ivec2 size{1280, 720};
        bool canDraw = false;  ///< Needed for `Photograph`.
        int quality = Engine::Screen::kHighestQuality;
    };

    explicit GameRun(const Options& options);

    Player& GetPlayer() { return player; }
    Engine::Runtime& GetRuntime() { return runtime; }

    /// Loads a scene and runs its first frame.
    void Enter(std::string_view scene);
    void Enter(int buildIndex);

    /// Runs one more frame, draws it and writes it as a PNG file. No other frame is drawn.
    void Photograph(const std::filesystem::path& file);

private:
    Engine::Folders::Temporary temporary;
    std::unique_ptr<Engine::Window> window;
    Engine::Runtime runtime;
    Player player{runtime};
};

}  // namespace Playtest
