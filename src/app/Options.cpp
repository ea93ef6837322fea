#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/platform/Screen.h"

using namespace Engine;

namespace Vrell::App {

std::variant<Options, int> ParseCommandLine(int argc, char** argv) {
    Options options;
    const auto setSize = [&](const std::string& text) {
        const auto size = Screen::ParseSize(text);
        if (!size) throw CLI::ValidationError("--size", "expected a size such as 1280x720");
        options.window.size = *size;
    };
    const auto setFullscreen = [&] { options.window.mode = Window::Mode::Fullscreen; };

    CLI::App parser("Haulmere: drive trucks, work cranes, get paid.", "haulmere");
    parser.set_version_flag("--version", "Haulmere " HAULMERE_VERSION);
    parser.add_option("--data-dir", options.dataFolder, "Keep the profile and the log in this folder")
        ->type_name("DIR");
    parser.add_option_function<std::string>("--size", setSize, "Size of the window")->type_name("WxH");
    parser.add_flag_callback("--fullscreen", setFullscreen, "Fill the screen");
    parser.add_option("--quality", options.quality, "Shadows and anti-aliasing; chosen for the device by default")
        ->check(CLI::Range(0, Screen::kHighestQuality));
    parser.add_option("--scene", options.scene, "Start in this scene")->type_name("NAME");
    parser.add_flag("--developer", options.developer, "Let the L key skip mission steps");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        return parser.exit(answered);
    } catch (const CLI::ParseError& mistake) {
        fmt::print(stderr, "haulmere: {} (see --help)\n", mistake.what());
        return 2;
    }
    return options;
}

}  // namespace Vrell::App
