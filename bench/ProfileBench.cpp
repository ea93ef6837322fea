#include <benchmark/benchmark.h>

#include "bench/BenchRun.h"
#include "game/profile/SaveManager.h"

using namespace Vrell;

namespace {

/// 30 vehicles with ten items in each category, and 120 levels.
void FillProfile() {
    for (int id = 0; id < 30; ++id) {
        for (int category = 0; category < kCustomizationCategoryCount; ++category) {
            auto* items = SaveManager::GetVehicleData(id).UnlockedItems(static_cast<CustomizationCategory>(category));
            *items = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        }
    }
    for (int level = 0; level < 120; ++level) {
        SaveManager::GetLevelData(level);
        SaveManager::GetLocalLevelData(2 + level % 6, level / 6).starsAchieved = 3;
    }
}

void SerialiseFullProfile(benchmark::State& state) {
    const BenchRun run;
    FillProfile();
    for (auto _ : state) benchmark::DoNotOptimize(SaveManager::Data().ToJson());
}
BENCHMARK(SerialiseFullProfile)->Unit(benchmark::kMillisecond);

/// With the wait for the disk.
void SaveFullProfile(benchmark::State& state) {
    const BenchRun run;
    FillProfile();
    for (auto _ : state) SaveManager::Save();
}
BENCHMARK(SaveFullProfile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
