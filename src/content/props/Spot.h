#pragma once

#include <vector>

#include "engine/core/Maths.h"

namespace Vrell::Content {

/// An upright place on the ground.
struct Spot {
    Engine::Vec3 position;
    float yaw = 0;  ///< Clockwise from +Z, which is north.

    Engine::Quat Rotation() const { return Engine::AngleAxis(yaw, Engine::kUp); }
    Engine::Vec3 Forward() const { return Rotation() * Engine::kForward; }
    Engine::Vec3 ToWorld(const Engine::Vec3& local) const { return position + Rotation() * local; }
    Engine::Vec3 ToLocal(const Engine::Vec3& world) const { return glm::conjugate(Rotation()) * (world - position); }
    Spot Moved(float right, float ahead, float turn = 0) const { return {ToWorld({right, 0, ahead}), yaw + turn}; }
    Spot Raised(float height) const { return {position + Engine::kUp * height, yaw}; }
};

float LengthOf(const std::vector<Engine::Vec3>& line);
/// The place that many metres along a line of at least two points, looking along it. It stops at the ends.
Spot SpotAlong(const std::vector<Engine::Vec3>& line, float metres);
/// Each point of a line, looking along it.
std::vector<Spot> SpotsOf(const std::vector<Engine::Vec3>& line);
/// The same line in equal steps of about that length.
std::vector<Engine::Vec3> Resampled(const std::vector<Engine::Vec3>& line, float step);
/// The line with each corner replaced by an arc of that radius, or of the largest for which there is room.
std::vector<Engine::Vec3> Filleted(const std::vector<Engine::Vec3>& line, float radius);

}  // namespace Vrell::Content
