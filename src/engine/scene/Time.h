#pragma once

// Game time follows the time scale and stands still at 0; real time does not. Both advance only in `Runtime::Step`.
namespace Engine::Time {

/// Seconds of game time between two physics steps.
constexpr float kPhysicsStep = 0.02f;

/// Seconds of game time that this frame covers; inside a physics step, that step's length.
float Delta();
float UnscaledDelta();

/// Seconds since the run began.
float Now();
float RealNow();

float Scale();
/// Counts from the next frame. A negative scale is taken as 0.
void SetScale(float scale);

/// How far this frame lies between the last physics step and the next, in 0..1.
float PhysicsBlend();

/// The number of frames begun so far.
long Frame();

}  // namespace Engine::Time
