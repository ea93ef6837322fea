#include <CLI/CLI.hpp>

#include "tools/playtest/commands/tour/Tour.h"

using namespace Playtest;

namespace {

void AddPictureOptions(CLI::App& command, GameRun::Options& game) {
    const auto setSize = [&game](const std::string& text) {
        const auto size = Engine::Screen::ParseSize(text);
        if (!size) throw CLI::ValidationError("--size", "expected a size such as 1280x720");
        game.size = *size;
    };
    command.add_option_function<std::string>("--size", setSize, "Size of the pictures")->type_name("WxH");
    command.add_option("--quality", game.quality, "Quality level")
        ->check(CLI::Range(0, Engine::Screen::kHighestQuality));
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App parser("Drives the real game without a player or a display.", "haulmere-playtest");
    parser.require_subcommand(1);

    TourOptions tour;
    CLI::App& tourCommand = *parser.add_subcommand("tour", "Visit every screen and write a picture of each");
    tourCommand.add_option("DIR", tour.folder, "Where the pictures go")->required();
    tourCommand.add_option("--only", tour.only, "Only the legs whose names contain this");
    AddPictureOptions(tourCommand, tour.game);

    CLI11_PARSE(parser, argc, argv);
    return RunTour(tour) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "haulmere-playtest: %s\n", failure.what());
    return EXIT_FAILURE;
}
