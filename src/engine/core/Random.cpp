#include "engine/core/Random.h"

#include "engine/core/Service.h"

namespace Engine {

Random& Random::Shared() {
    return Service<Random>();
}

float Random::Value() {
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

int Random::Range(int min, int end) {
    if (end <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

// SplitMix64. The standard distributions differ between libraries, and levels must look the same everywhere.
std::uint64_t Random::Next() {
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15u;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9u;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBu;
    return mixed ^ (mixed >> 31);
}

}  // namespace Engine
