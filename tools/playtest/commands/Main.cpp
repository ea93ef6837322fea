/*
 * Reads the command line of the playtest tool and hands over to one of four commands: tour,
 * levels, monkey or frames. Each command has an options struct that the parser fills in through
 * references, so the structs hold their final values only after parsing. The exit code tells
 * whether the command's run succeeded.
 */
#include <CLI/CLI.hpp>

#include "tools/playtest/commands/Frames.h"
#include "tools/playtest/commands/Levels.h"
#include "tools/playtest/commands/Monkey.h"
#include "tools/playtest/commands/tour/Tour.h"

using namespace Playtest;

namespace {

void AddPictureOptions(CLI::App& command, GameRun::Options& game) {
    // Runs during parsing. A size that cannot be read becomes a validation error, which the parser
    // reports like any other bad argument, and the game's size is set only when the text is valid.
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
    // Exactly one command must be given. The choice at the end relies on this: when it is none of
    // the three tested there, it must be the tour.
    parser.require_subcommand(1);

    TourOptions tour;
    CLI::App& tourCommand = *parser.add_subcommand("tour", "Visit every screen and write a picture of each");
    tourCommand.add_option("DIR", tour.folder, "Where the pictures go")->required();
    tourCommand.add_option("--only", tour.only, "Only the legs whose names contain this");
    AddPictureOptions(tourCommand, tour.game);

    LevelsOptions levels;
    CLI::App& levelsCommand = *parser.add_subcommand("levels", "Let the autopilot play levels, and report on each");
    levelsCommand.add_option("--mode", levels.mode, "Only this mode, such as EasyParking")->type_name("NAME");
    levelsCommand.add_option("--level", levels.level, "Only this level, counting from 0")->type_name("INDEX");
    levelsCommand.add_option("--vehicle", levels.vehicle, "The truck to drive")->type_name("ID");
    levelsCommand.add_flag("--every-truck", levels.everyTruck, "Let each truck play a level of each mode instead");
    levelsCommand.add_option("--shots", levels.shots, "Write a picture of each level in mid-play")->type_name("DIR");
    AddPictureOptions(levelsCommand, levels.game);

    MonkeyOptions monkey;
    CLI::App& monkeyCommand = *parser.add_subcommand("monkey", "Tap, drag, type and drive at random from the start");
    monkeyCommand.add_option("--seed", monkey.seed, "The same seed gives the same run");
    monkeyCommand.add_option("--minutes", monkey.minutes, "Of the game's clock")->check(CLI::Range(0.01f, 1440.0f));
    monkeyCommand.add_option("--data-dir", monkey.dataFolder, "Keep the profile in this folder")->type_name("DIR");
    FramesOptions frames;
    CLI::App& framesCommand =
        *parser.add_subcommand("frames", "Draw a level as fast as it can be, and report frame times and memory");
    AddPictureOptions(framesCommand, frames.game);
    // The option has to exist before it can be looked up, so this comes after the picture options
    // are added. Only this command insists on a quality, as its figures mean little without one.
    framesCommand.get_option("--quality")->required();
    CLI::Option* framesMode =
        framesCommand.add_option("--mode", frames.mode, "This mode, such as Career")->type_name("NAME");
    framesCommand.add_option("--level", frames.level, "The level of that mode, counting from 0")
        ->type_name("INDEX")
        ->needs(framesMode);
    // Together with the line above, this makes the mode and the level go together: give both or
    // neither. It stands apart because the level's option must be added first.
    framesMode->needs(framesCommand.get_option("--level"));
    framesCommand.add_option("--seconds", frames.seconds, "Seconds of play to draw")->check(CLI::Range(0.1f, 600.0f));
    framesCommand.add_option("--loads", frames.loads, "Times to load the level first")->check(CLI::Range(1, 1000));

    // On a bad argument or a request for help, this prints the message and returns from main, so
    // no command runs.
    CLI11_PARSE(parser, argc, argv);
    // A subcommand converts to true when it was named on the command line.
    if (monkeyCommand) return RunMonkey(monkey) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (levelsCommand) return RunLevels(levels) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (framesCommand) return RunFrames(frames) ? EXIT_SUCCESS : EXIT_FAILURE;
    return RunTour(tour) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    // Reached by what a command throws, such as a level or vehicle that does not exist.
    std::fprintf(stderr, "haulmere-playtest: %s\n", failure.what());
    return EXIT_FAILURE;
}
