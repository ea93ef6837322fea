#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "tools/playtest/driver/GameRun.h"

namespace Playtest {

struct LevelsOptions {
    std::string mode;  ///< The name of a `ModeType`; all modes when empty.
    std::optional<int> level;
    int vehicle = 0;
    bool everyTruck = false;      ///< Each truck plays one level of each mode instead, a different one for each truck.
    std::filesystem::path shots;  ///< Where a picture of each level goes; none is taken when empty.
    GameRun::Options game;
};

/// Lets the autopilot play the levels, each in a game of its own, and prints a line of JSON for each. Answers whether
/// all were cleared or roamed without an error, and those played in the first truck with three stars.
bool RunLevels(const LevelsOptions& options);

}  // namespace Playtest
