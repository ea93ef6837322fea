/*
 * Turns a choice of mode, level and truck into a list of levels, then has the autopilot play each
 * one as a separate job. A job selects its level, enters the game scene, takes a picture in
 * mid-play if asked, and plays on to an outcome. Results go to standard output as JSON, while
 * hits, resets and complaints go to standard error, so the two can be separated.
 */
#include "tools/playtest/commands/Levels.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/catalogue/OJX.h"
#include "game/events/GameEventSystem.h"
#include "game/profile/SaveManager.h"
#include "game/profile/Selection.h"
#include "tools/playtest/commands/Parallel.h"
#include "tools/playtest/driver/autopilot/Autopilot.h"

using namespace Engine;
using namespace Vrell;

namespace Playtest {
namespace {

using Outcome = Autopilot::Outcome;

// Indexed by the numeric value of an Outcome, so the names must keep the order of that enum.
constexpr std::array kOutcomeNames{"playing", "cleared", "failed", "stuck", "roamed"};
/// The picture is taken halfway through the first long drive, or this many metres into the level.
constexpr float kLatestShot = 330;
constexpr float kLongDrive = 30;
/// The truck that every profile starts with: in it, a good run earns every level its three stars.
constexpr int kFirstTruck = 0;
constexpr int kAllStars = 3;

/// Spreads the trucks over a mode's levels, so that together they play many of them.
int LevelFor(int vehicle, int levels) {
    constexpr int kStride = 7;
    // Starts at the middle level and moves on seven for each truck, wrapping round. With 20
    // levels, trucks 0, 1 and 2 get levels 10, 17 and 4. The number of levels must not be zero.
    return (vehicle * kStride + levels / 2) % levels;
}

}  // namespace

std::vector<Level> ChosenLevels(const std::string& mode, std::optional<int> level, int vehicle, bool everyTruck) {
    // The catalogues are read while this game exists. It ends on return, before any job starts,
    // and the result holds plain values only.
    const GameRun game({});
    const auto catalogue = LevelDataset::Instance();
    if (!catalogue) throw std::runtime_error("the levels cannot be read");
    const auto trucks = VehicleDatabase::Instance();
    if (!trucks || !trucks->GetVehicle(vehicle)) throw std::invalid_argument("there is no such vehicle");

    std::vector<Level> levels;
    for (const auto& listed : catalogue->allModes) {
        if (!mode.empty() && ToString(listed->modeType) != mode) continue;
        const int count = static_cast<int>(listed->levels.size());
        // LevelFor is worked out even when a level was given, so a mode without levels must not
        // get this far.
        if (everyTruck && count > 0) {
            // Trucks are counted from 0 up to the first number without a vehicle, so their numbers
            // must have no gaps.
            for (int truck = 0; trucks->GetVehicle(truck); ++truck) {
                levels.push_back({listed->modeType, level.value_or(LevelFor(truck, count)), truck});
            }
            continue;
        }
        for (int index = 0; index < count; ++index) {
            // Without a given level, every index equals itself and is kept. With level 3, only
            // index 3 passes, and a mode too short to have it adds nothing.
            if (level.value_or(index) == index) levels.push_back({listed->modeType, index, vehicle});
        }
    }
    if (levels.empty()) throw std::invalid_argument("there is no such level");
    return levels;
}

bool IsMidPlay(const Driver& driver) {
    // At 100 m covered with 90 to go this is true, but at 25 m with 10 to go it is not, as the
    // drive has yet to pass 30 m.
    return driver.Covered() > kLatestShot || (driver.Covered() > kLongDrive && driver.Covered() > driver.Remaining());
}

namespace {

bool PlayLevel(const Level& level, const LevelsOptions& options) {
    std::string name = fmt::format("{}-{:02}", ToString(level.mode), level.index);
    if (options.everyTruck) name += fmt::format("-truck-{:02}", level.vehicle);
    GameRun::Options setUp = options.game;
    setUp.canDraw = !options.shots.empty();
    GameRun game(setUp);
    // The selection is made before the scene is entered, and the handlers below are subscribed
    // before it too, so that nothing that happens during the load goes unreported.
    ChooseLevel(level.mode, level.index, level.vehicle);

    int hits = 0;
    UI::GameEventSystem::OnVehicleHit.Subscribe([&](const Collision& hit) {
        ++hits;
        const Vec3 at = hit.OtherObject().GetTransform().Position();
        fmt::print(stderr, "{}: hit '{}' at ({:.0f}, {:.0f})\n", name, hit.OtherObject().name, at.x, at.z);
    });
    UI::GameEventSystem::OnPlayerResetRequested.Subscribe([&] {
        const Vec3 at = PlayerVehicles::Active()->GetTransform().Position();
        fmt::print(stderr, "{}: reset from ({:.0f}, {:.0f})\n", name, at.x, at.z);
    });
    game.Enter(OJX::CAREER_GAMESCENE_INDEX);

    Autopilot pilot(game.GetPlayer());
    if (setUp.canDraw) {
        pilot.PlayUntil([&] { return IsMidPlay(pilot.driver); });
        game.Photograph(options.shots / (name + ".png"));
    }
    // The same pilot carries on from where the picture was taken, so photographed levels are
    // played through once, not twice.
    const Outcome outcome = pilot.Play();
    if (outcome == Outcome::Stuck) fmt::print(stderr, "{}: {}\n", name, pilot.Trouble());

    const int stars = SaveManager::GetLocalLevelData(static_cast<int>(level.mode), level.index).starsAchieved;
    fmt::print(R"({{"mode": "{}", "level": {}, "vehicle": {}, "result": "{}", "stars": {}, "hits": {}, )"
               R"("seconds": {:.1f}, "errors": {}}})"
               "\n",
               ToString(level.mode), level.index, level.vehicle, kOutcomeNames.at(static_cast<std::size_t>(outcome)),
               stars, hits, pilot.Seconds(), Log::ErrorCount());
    // Only a level cleared in the first truck is held to three stars. Other trucks, and levels
    // that end as roamed, may have fewer.
    const bool missedStars = outcome == Outcome::Cleared && level.vehicle == kFirstTruck && stars < kAllStars;
    if (missedStars) fmt::print(stderr, "{}: cleared with {} stars in the first truck\n", name, stars);
    return (outcome == Outcome::Cleared || outcome == Outcome::Roamed) && !missedStars && Log::ErrorCount() == 0;
}

}  // namespace

bool RunLevels(const LevelsOptions& options) {
    std::vector<Job> jobs;
    for (const Level& level : ChosenLevels(options.mode, options.level, options.vehicle, options.everyTruck)) {
        // The level is captured by value because the loop variable is gone when the job runs. The
        // options can be captured by reference, since they outlive the call to RunInParallel.
        jobs.push_back({fmt::format("{} level {} in truck {}", ToString(level.mode), level.index, level.vehicle),
                        [level, &options] { return PlayLevel(level, options); }});
    }
    if (!options.shots.empty()) std::filesystem::create_directories(options.shots);
    return RunInParallel(jobs);
}

}  // namespace Playtest
