#pragma once

#include <cstdint>

namespace Engine {

/// A repeatable stream of random numbers. Game rules draw from `Random::Shared()`; scenery and effects make a stream
/// of their own, so that drawing or not drawing them never changes how a game goes.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state(seed) {}

    /// The run's stream, seeded by `Runtime`.
    static Random& Shared();

    /// In 0..1, without 1.
    float Value();
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From `min` up to but without `end`; `min` when that range is empty.
    int Range(int min, int end);
    bool Chance(float probability) { return Value() < probability; }

    /// One element of a list that is not empty.
    template <class List>
    const auto& Pick(const List& list) {
        return list[Range(0, static_cast<int>(list.size()))];
    }

private:
    std::uint64_t Next();

    std::uint64_t state;
};

}  // namespace Engine
