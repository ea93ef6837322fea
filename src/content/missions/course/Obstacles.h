#pragma once

#include <string_view>
#include <vector>

#include "content/props/Spot.h"
#include "engine/scene/SceneObject.h"

namespace Vrell::Content {

/// A prop that a level file can ask for, singly or as a wall.
struct Obstacle {
    std::string_view name;
    Engine::Vec2 size;  ///< Across and along.
    float spacing = 0;  ///< From one to the next in a row.
    Engine::SceneObject& (*add)(Engine::SceneObject& parent, const Spot& spot, int variant) = nullptr;
};

const std::vector<Obstacle>& Obstacles();

}  // namespace Vrell::Content
