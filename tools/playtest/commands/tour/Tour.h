#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tools/playtest/driver/GameRun.h"

namespace Playtest {

struct TourOptions {
    std::filesystem::path folder;
    std::string only;  ///< Runs just the legs whose names contain this.
    GameRun::Options game;
};

/// What a leg of the tour works with: a fresh game, its player and a camera.
class Tour : public GameRun {
public:
    explicit Tour(const TourOptions& options);

    /// Writes the screen as it is now to `<name>.png`.
    void Shoot(std::string_view name);

private:
    std::filesystem::path folder;
};

/// Defining one at namespace scope adds a leg to the tour. Each leg gets a game of its own, and fails when it throws or
/// when the game logs an error.
class TourLeg {
public:
    TourLeg(const char* name, void (*walk)(Tour&)) noexcept;
};

/// Answers whether all went well.
bool RunTour(const TourOptions& options);

}  // namespace Playtest
