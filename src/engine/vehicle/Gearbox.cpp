#include "engine/vehicle/Gearbox.h"

#include <utility>

#include "engine/core/Maths.h"

namespace Engine {
namespace {

constexpr float kShiftSeconds = 0.25f;
constexpr float kSpread = 1.1f;  ///< Above 1 the low gears are shorter than the high ones.

// Shares of a gear's top speed. The lower one is measured in the gear below, so that the box never hunts.
constexpr float kGentleUpshift = 0.75f;
constexpr float kHardUpshift = 0.93f;
constexpr float kGentleDownshift = 0.5f;
constexpr float kHardDownshift = 0.68f;

}  // namespace

void Gearbox::Select(int wanted) {
    const int next = std::clamp(wanted, kReverse, count);
    if (std::exchange(gear, next) == next) return;
    shiftSecondsLeft = kShiftSeconds;
    if (gear != kNeutral) direction = gear == kReverse ? -1 : 1;
}

void Gearbox::Advance(int gearCount, float seconds) {
    count = std::max(gearCount, 1);
    gear = std::min(gear, count);
    shiftSecondsLeft = std::max(shiftSecondsLeft - seconds, 0.0f);
}

void Gearbox::ShiftAutomatically(float speed, float throttle) {
    if (gear == kReverse || IsShifting()) return;
    if (gear == kNeutral) {
        if (throttle > 0) Select(1);
    } else if (speed > TopSpeed() * Lerp(kGentleUpshift, kHardUpshift, throttle)) {
        Select(gear + 1);
    } else {
        int lower = gear;
        while (lower > 1 && speed < TopSpeedOf(lower - 1) * Lerp(kGentleDownshift, kHardDownshift, throttle)) --lower;
        Select(lower);
    }
}

float Gearbox::TopSpeed() const {
    return TopSpeedOf(std::max(gear, 1));
}

float Gearbox::TopSpeedOf(int forwardGear) const {
    return std::pow(static_cast<float>(forwardGear) / static_cast<float>(count), kSpread);
}

}  // namespace Engine
