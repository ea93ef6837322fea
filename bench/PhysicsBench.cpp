#include <benchmark/benchmark.h>

#include "bench/BenchRun.h"
#include "tests/support/TestVehicles.h"

using namespace Engine;
using namespace TestVehicles;

namespace {

Vec3 OnCircle(const Vec3& center, float radius, int index, int count) {
    return center + Euler(0, 360 * static_cast<float>(index) / static_cast<float>(count), 0) * kForward * radius;
}

/// A rig laps a yard of 2,000 blocks, between 200 cones and through 30 zones. The budget is 0.5 ms.
void PhysicsStepInABusyYard(benchmark::State& state) {
    BenchRun run;
    AddGround();
    const Vec3 middle{30, 0.4f, -2};
    for (int i = 0; i < 2000; ++i) AddBlock(OnCircle(middle, 45 + 4 * static_cast<float>(i % 20), i, 2000), {2, 2, 2});
    for (int i = 0; i < 200; ++i) AddCrate(OnCircle(middle, i % 2 == 0 ? 22 : 38, i, 200), {0.4f, 0.8f, 0.4f}, 5);
    for (int i = 0; i < 30; ++i) AddZone(OnCircle(middle, 30, i, 30), {5, 4, 5});
    CarController& car = SpawnTruck();
    SpawnTrailer({}).Attach(car);
    car.maxSpeed = 25;
    const auto lap = [&] {
        const Vec3 ahead = car.GetTransform().PointToWorld(kForward * 8.0f);
        car.input = {.throttle = 1, .steer = (glm::distance(ahead, middle) - 30) / 4};
        run.Frame();
    };

    for (int i = 0; i < 250; ++i) lap();
    for (auto _ : state) lap();
    if (car.Speed() < 20) state.SkipWithError("The rig is stuck.");
}
BENCHMARK(PhysicsStepInABusyYard)->Unit(benchmark::kMillisecond);

}  // namespace
