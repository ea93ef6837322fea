#include <benchmark/benchmark.h>

#include "bench/BenchRun.h"
#include "content/environments/Environments.h"
#include "engine/scene/Scenes.h"

using namespace Engine;
using namespace Vrell::Content::Environments;

namespace {

/// Without drawing: the land, the roads and their colliders.
void LoadEnvironment(benchmark::State& state, std::string_view scene) {
    BenchRun run;
    Register();
    for (auto _ : state) {
        Scenes::Load(scene);
        run.Frame();
    }
}
BENCHMARK_CAPTURE(LoadEnvironment, City, kCity)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadEnvironment, Forest, kForest)->Unit(benchmark::kMillisecond);

}  // namespace
