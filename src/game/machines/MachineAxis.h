#pragma once

#include <string>

#include "engine/scene/Transform.h"
#include "game/machines/IInteractiveVehicle.h"

// What the machines have in common. They move their parts by transform, in game time, and never through physics.
namespace Vrell::MachineAxis {

/// An input of this size or less counts as none.
constexpr float kDeadZone = 0.01f;

/// Two ends, in either order.
struct Limits {
    float one = 0;
    float other = 0;
    bool apply = true;
};

/// A slider from -1 to 1.
LevelArchitecture::MissionSystem::AxisControlDescriptor Slider(std::string controlId, std::string displayName,
                                                               int preferredSlot);

bool IsPushed(float input);
/// This frame's travel at a speed per second. Only the sign of the input counts.
float Travel(float input, float speed);

/// Along local X (0), Y (1) or Z (2).
void Slide(Engine::Transform& part, int axis, float travel, const Limits& limits);
/// A rope's length is its local scale in Y.
void Winch(Engine::Transform& rope, float travel, const Limits& limits);
/// Shortens the rope by one frame's travel. False when it is up already.
bool WindUp(Engine::Transform& rope, float speed, float upLimit);

}  // namespace Vrell::MachineAxis
