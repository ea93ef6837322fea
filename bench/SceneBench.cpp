#include <benchmark/benchmark.h>

#include "bench/BenchRun.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

namespace {

class Idle : public Component {};

/// Takes as long with ten thousand components as with none, since they override no hook.
void FrameWithIdleComponents(benchmark::State& state) {
    BenchRun run;
    for (int i = 0; i < state.range(); ++i) SceneObject::Create("Idle").AddComponent<Idle>();
    for (auto _ : state) run.Frame();
}
BENCHMARK(FrameWithIdleComponents)->Arg(0)->Arg(10'000);

}  // namespace
