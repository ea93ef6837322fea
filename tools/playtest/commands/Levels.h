#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game/events/GameEnums.h"
#include "tools/playtest/driver/GameRun.h"
#include "tools/playtest/driver/autopilot/Driver.h"

namespace Playtest {

struct Level {
    Vrell::ModeType mode;
    int index;
    int vehicle = 0;  ///< The truck to play it in.
};

/// The levels of the mode of that name, or of all when it is empty, and only the one of that index if it is given,
/// each to be played in `vehicle`. With `everyTruck`, each truck gets one level of each mode instead, a different one
/// for each truck. Throws `std::invalid_argument` when there is none, or no such vehicle.
std::vector<Level> ChosenLevels(const std::string& mode, std::optional<int> level, int vehicle = 0,
                                bool everyTruck = false);

/// Halfway through the first long drive, or far enough into the level: where it shows most of itself.
bool IsMidPlay(const Driver& driver);

struct LevelsOptions {
    std::string mode;  ///< The name of a `ModeType`; all modes when empty.
    std::optional<int> level;
    int vehicle = 0;
    bool everyTruck = false;      ///< Each truck plays one level of each mode instead, a different one for each truck.
    std::filesystem::path shots;  ///< Where a picture of each level goes; none is taken when empty.
    GameRun::Options game;
};

/// Lets the autopilot play the levels, each in a game of its own, and prints a line of JSON for each. Answers whether
/// all were cleared or roamed without an error.
bool RunLevels(const LevelsOptions& options);

}  // namespace Playtest
