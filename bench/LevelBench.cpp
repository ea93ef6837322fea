#include <benchmark/benchmark.h>

#include "engine/vehicle/PlayerVehicles.h"
#include "game/catalogue/LevelDataset.h"
#include "game/catalogue/OJX.h"
#include "tools/playtest/driver/GameRun.h"
#include "tools/playtest/driver/autopilot/Autopilot.h"

using namespace Engine;
using namespace Playtest;
using Vrell::ModeType;

namespace {

/// The second of each mode: the first with a trailer or with moving obstacles.
constexpr int kLevel = 1;

/// From the end of the loader's delay until the player has the truck.
void Load(GameRun& game) {
    game.Enter(Vrell::OJX::CAREER_GAMESCENE_INDEX);
    game.GetPlayer().WaitUntil("the truck", [] { return PlayerVehicles::Active() != nullptr; });
}

/// With the autopilot driving. The aim is under 1 ms.
void LevelFrame(benchmark::State& state, ModeType mode) {
    GameRun game({});
    ChooseLevel(mode, kLevel);
    Load(game);
    Autopilot pilot(game.GetPlayer());
    pilot.PlayUntil([&] { return pilot.driver.Covered() > 10; });
    for (auto _ : state) pilot.Frame();
}
constexpr int kFrames = 1200;  // Fewer than any of these levels takes.
BENCHMARK_CAPTURE(LevelFrame, Career, ModeType::Career)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LevelFrame, Parking, ModeType::EasyParking)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LevelFrame, Stunts, ModeType::StuntMode)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

/// The first load of a run that draws, so with every mesh to make. The aim is under 400 ms.
void LoadLevel(benchmark::State& state, ModeType mode) {
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<GameRun> game(GameRun::Options{.canDraw = true});
        ChooseLevel(mode, kLevel);
        Vrell::LevelDataset::Instance();
        state.ResumeTiming();
        Load(*game);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(LoadLevel, Career, ModeType::Career)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadLevel, Parking, ModeType::EasyParking)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadLevel, Stunts, ModeType::StuntMode)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
