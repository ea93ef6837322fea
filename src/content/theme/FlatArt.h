#pragma once

#include "content/theme/Sprites.h"
#include "engine/render/Bitmap.h"

namespace Vrell::Content {

/// One pixel of a flat illustration, on which shapes are laid from the back to the front. The picture reaches from -1
/// to 1, and a shape is the pixel's distance outside it: `std::min` joins two, and `std::max` takes their overlap.
class FlatArt {
public:
    const Engine::Vec2 at;

    /// A square sprite, for each of whose pixels `draw` runs.
    static Sprites::Shared Sprite(const std::string& name, int size, std::function<void(FlatArt&)> draw) {
        return Sprites::Painted(name, {size, size}, Painter(size, std::move(draw)));
    }
    /// The same picture, painted at once into main memory.
    static Engine::Bitmap Picture(int size, std::function<void(FlatArt&)> draw) {
        const auto paint = Painter(size, std::move(draw));
        return Engine::Bitmap::Painted(size, size, [&](Engine::Vec2 uv) { return paint((uv - 0.5f) * float(size)); });
    }

    // Both are mirrored left to right, so one that is off the middle makes a pair.
    float Oval(const Engine::Vec2& centre, const Engine::Vec2& radii) const {
        return (glm::length((Folded() - centre) / radii) - 1) * std::min(radii.x, radii.y);
    }
    float Box(const Engine::Vec2& centre, const Engine::Vec2& halfSize, float radius) const {
        const Engine::Vec2 beyond = glm::abs(Folded() - centre) - halfSize + radius;
        return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
    }
    float Above(float height) const { return height - at.y; }
    float Below(float height) const { return at.y - height; }

    void Fill(float shape, const Engine::Color& paint) {
        const float cover = Sprites::Coverage(shape * pixelsPerUnit);
        if (color.a == 0) color = paint.WithAlpha(0);
        color = Engine::Lerp(color, paint.WithAlpha(1), cover * paint.a);
    }
    /// Makes all that lies outside the shape clear.
    void Crop(float shape) { color.a *= Sprites::Coverage(shape * pixelsPerUnit); }

private:
    FlatArt(const Engine::Vec2& pixel, float scale) : at(pixel / scale), pixelsPerUnit(scale) {}
    /// Takes points in pixels from the middle.
    static std::function<Engine::Color(Engine::Vec2)> Painter(int size, std::function<void(FlatArt&)> draw) {
        return [size, paint = std::move(draw)](Engine::Vec2 point) {
            FlatArt art(point, static_cast<float>(size) / 2);
            paint(art);
            return art.color;
        };
    }
    Engine::Vec2 Folded() const { return {std::abs(at.x), at.y}; }

    float pixelsPerUnit;
    Engine::Color color = Engine::kClear;
};

}  // namespace Vrell::Content
