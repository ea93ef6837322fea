#pragma once

#include <optional>
#include <string>

#include "tools/playtest/driver/GameRun.h"

namespace Playtest {

struct FramesOptions {
    std::string mode;  ///< With `level`, the level to draw; the heaviest in the city when empty.
    std::optional<int> level;
    float seconds = 10;  ///< Of play, measured once the autopilot is well into the level.
    int loads = 1;       ///< Times that the level is loaded before it is played, to see whether memory grows.
    GameRun::Options game;
};

/// Draws a level under the autopilot as fast as it can, each frame to its end, and prints a line of JSON on what
/// that costs. Answers whether it went without an error.
bool RunFrames(const FramesOptions& options);

}  // namespace Playtest
