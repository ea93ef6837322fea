#include <benchmark/benchmark.h>

#include "bench/BenchRun.h"
#include "engine/motion/Tween.h"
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

class Busy : public Component {
    void OnFrame() override { age += Time::Delta(); }

    float age = 0;
};

/// 10,000 idle objects, 5,000 components that update and 1,000 tweens.
void CrowdedFrame(benchmark::State& state) {
    BenchRun run;
    for (int i = 0; i < 10'000; ++i) SceneObject::Create("Idle").AddComponent<Idle>();
    for (int i = 0; i < 5'000; ++i) SceneObject::Create("Busy").AddComponent<Busy>();
    for (int i = 0; i < 1'000; ++i) {
        Tween::Move(SceneObject::Create("Moving").GetTransform(), kUp, 1).SetLoops(Tween::kForever, Loop::Yoyo);
    }
    for (auto _ : state) run.Frame();
}
BENCHMARK(CrowdedFrame)->Unit(benchmark::kMillisecond);

}  // namespace
