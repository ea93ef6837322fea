/*
 * Keeps the frame clock: BeginFrame advances real and game time, and the game time also fills a
 * store that TakePhysicsStep draws down in fixed steps. The Time functions read this clock, and
 * SetScale changes what the next BeginFrame adds.
 */
#include "engine/scene/Time.h"

#include <algorithm>

#include "engine/core/Service.h"
#include "engine/scene/Clock.h"

namespace Engine {

void Clock::BeginFrame(float realSeconds) {
    // After a stall the game slows down, instead of owing physics more than it can catch up with.
    constexpr float kLongestFrame = 0.1f;
    ++frame;
    real += realSeconds;
    // A stall of 0.5 s at scale 1 adds 0.5 to real time but 0.1 to game time, which is five
    // physics steps of 0.02.
    unscaledDelta = std::min(realSeconds, kLongestFrame);
    delta = unscaledDelta * scale;
    game += delta;
    owedToPhysics += delta;
}

bool Clock::TakePhysicsStep() {
    if (!Reached(owedToPhysics, Time::kPhysicsStep)) return false;
    owedToPhysics -= Time::kPhysicsStep;
    return true;
}

namespace Time {

float Delta() {
    const auto& clock = Service<Clock>();
    return clock.inPhysicsStep ? kPhysicsStep : clock.delta;
}

float UnscaledDelta() {
    return Service<Clock>().unscaledDelta;
}

float Now() {
    return static_cast<float>(Service<Clock>().game);
}

float RealNow() {
    return static_cast<float>(Service<Clock>().real);
}

float Scale() {
    return Service<Clock>().scale;
}

void SetScale(float scale) {
    Service<Clock>().scale = std::max(scale, 0.0f);
}

float PhysicsBlend() {
    // With 0.015 s owed, the frame lies 0.75 of the way to the next step.
    return std::clamp(static_cast<float>(Service<Clock>().owedToPhysics) / kPhysicsStep, 0.0f, 1.0f);
}

long Frame() {
    return Service<Clock>().frame;
}

}  // namespace Time
}  // namespace Engine
