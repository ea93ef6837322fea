#pragma once

#include <cstdint>
#include <filesystem>

namespace Playtest {

struct MonkeyOptions {
    std::uint64_t seed = 1;
    float minutes = 1;                 ///< Of the game's own clock.
    std::filesystem::path dataFolder;  ///< A temporary one when empty.
};

/// Starts the game at its first scene and lets a player who knows nothing about it tap, drag, type, drive, pause and
/// resume at random, without waiting for anything to settle. Prints one line of JSON with what it reached. Answers
/// false when the engine caught an exception or a screen offered no way on.
bool RunMonkey(const MonkeyOptions& options);

}  // namespace Playtest
