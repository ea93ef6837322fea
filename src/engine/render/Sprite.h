#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace Engine {

/// A rectangle of a texture, for the interface to show.
class Sprite : public Asset {
public:
    std::shared_ptr<Texture> texture;
    Vec2 uvMin{0, 0};
    Vec2 uvMax{1, 1};
    Vec4 border;  ///< Left, bottom, right, top, in pixels: the edges that a sliced image does not stretch.

    Sprite() = default;
    explicit Sprite(std::shared_ptr<Texture> whole, const Vec4& edges = {})
        : texture(std::move(whole)), border(edges) {}

    /// In pixels.
    Vec2 Size() const { return texture ? Vec2(texture->Size()) * (uvMax - uvMin) : Vec2(); }
};

}  // namespace Engine
