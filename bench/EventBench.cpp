#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "bench/BenchRun.h"
#include "game/events/GameEventSystem.h"

using Vrell::UI::GameEventSystem;

namespace {

thread_local std::size_t allocations = 0;

void RaiseHubEvent(benchmark::State& state) {
    const BenchRun run;
    const std::string objective = "Reverse the trailer into the marked bay";
    std::size_t heard = 0;
    for (int i = 0; i < state.range(); ++i) {
        GameEventSystem::OnObjectiveUpdated.Subscribe([&](const std::string& text) { heard += text.size(); });
    }
    std::size_t whileRaising = 0;
    for (auto _ : state) {
        const std::size_t before = allocations;
        GameEventSystem::TriggerObjectiveUpdated(objective);
        whileRaising += allocations - before;
    }
    state.counters["allocations"] = static_cast<double>(whileRaising);
}
BENCHMARK(RaiseHubEvent)->Arg(0)->Arg(8);

}  // namespace

// The sanitizers bring an allocator of their own, which this one must not be mixed with.
#ifndef __SANITIZE_ADDRESS__
[[gnu::noinline]] void* operator new(std::size_t bytes) {
    ++allocations;
    if (void* memory = std::malloc(bytes)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif
