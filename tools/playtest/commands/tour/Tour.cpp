/*
 * Gathers named legs in one registry while static objects are constructed, then turns those
 * matching the filter into jobs, each with a game of its own. The legs write into one shared
 * folder, so picture names must differ between them.
 */
#include "tools/playtest/commands/tour/Tour.h"

#include <map>

#include "engine/core/Log.h"
#include "tools/playtest/commands/Parallel.h"

namespace Playtest {
namespace {

// The map is a local static, so it exists as soon as the first leg registers, whatever order the
// source files initialize in.
std::map<std::string, void (*)(Tour&)>& Legs() {
    static std::map<std::string, void (*)(Tour&)> legs;
    return legs;
}

GameRun::Options WithDrawing(GameRun::Options options) {
    options.canDraw = true;
    return options;
}

}  // namespace

Tour::Tour(const TourOptions& options) : GameRun(WithDrawing(options.game)), folder(options.folder) {}

void Tour::Shoot(std::string_view name) {
    const auto file = folder / fmt::format("{}.png", name);
    Photograph(file);
    fmt::print("{}\n", file.string());
}

TourLeg::TourLeg(const char* name, void (*walk)(Tour&)) noexcept {
    Legs().emplace(name, walk);
}

bool RunTour(const TourOptions& options) {
    std::vector<Job> jobs;
    for (const auto& leg : Legs()) {
        if (leg.first.find(options.only) == std::string::npos) continue;
        // The capture refers to the map's own entry, so it stays valid after the loop moves on.
        jobs.push_back({leg.first, [&] {
                            Tour tour(options);
                            leg.second(tour);
                            return Engine::Log::ErrorCount() == 0;
                        }});
    }
    if (jobs.empty()) throw std::invalid_argument("no leg of the tour has '" + options.only + "' in its name");
    std::filesystem::create_directories(options.folder);
    return RunInParallel(jobs);
}

}  // namespace Playtest
