#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

namespace Vrell {

/// Marks the player's vehicle: its root, and every object of it that carries a collider.
constexpr std::string_view kPlayerTag = "Player";

inline bool IsPlayer(const Engine::SceneObject& object) {
    return object.tag == kPlayerTag;
}

/// The values of `SceneObject::layer`, by which cameras choose what to draw.
namespace Layers {

constexpr int kDefault = 0;
constexpr int kPlayerVehicle = 1;
constexpr int kMinimapOnly = 2;        ///< Route lines and markers.
constexpr int kHiddenFromMinimap = 3;  ///< Effects, small props and whatever else would only clutter it.

constexpr Engine::LayerMask kMainView = ~Engine::LayerBit(kMinimapOnly);
constexpr Engine::LayerMask kMinimapView = Engine::LayerBit(kDefault) | Engine::LayerBit(kMinimapOnly);

}  // namespace Layers
}  // namespace Vrell
