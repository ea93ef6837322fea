#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

// Pictures for the places where game code wants an `Image`. Each is made once, and painted only if it is drawn. Those
// without a colour are white, to be tinted.
namespace Vrell::Content::Sprites {

using Shared = std::shared_ptr<Engine::Sprite>;

/// For a sliced image.
Shared Rounded(float radius, const Engine::Color& color = Engine::kWhite);
Shared Disc();
/// The thickness is a share of the radius.
Shared Ring(float thickness = 0.16f);
/// A bar with round ends, so many times as wide as it is high.
Shared Capsule(float aspect);
/// Stars side by side, each in a square.
Shared Stars(int count = 1);
/// A golden coin.
Shared Coin();
/// A glyph of the icon font, by its name. Throws for an unknown one.
Shared Icon(std::string_view icon);
Shared Wallpaper();

/// A sprite of any other look. `paint` is given points in pixels from the middle.
Shared Painted(const std::string& name, const glm::ivec2& size, std::function<Engine::Color(Engine::Vec2)> paint);
/// The alpha of a pixel at that distance outside a shape's edge.
inline float Coverage(float pixelsOutside) {
    return Engine::Clamp01(0.5f - pixelsOutside);
}

}  // namespace Vrell::Content::Sprites
