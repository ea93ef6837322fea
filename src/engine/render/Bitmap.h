#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Maths.h"

namespace Engine {

/// An sRGB colour with straight alpha, a byte a channel.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// Each channel is clamped to 0..1.
    static Pixel From(const Color& color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

/// A picture in main memory. Like screen positions and texture coordinates, it counts from the bottom left corner.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  ///< Row by row, the bottom row first.

    Bitmap() = default;
    Bitmap(int columns, int rows, const Color& fill = kClear);
    /// `paint` is given the centre of each pixel, in 0..1. It is called from several threads at once, so it may read
    /// only what does not change while it paints.
    static Bitmap Painted(int columns, int rows, const std::function<Color(Vec2 uv)>& paint);
    /// How many rows one thread paints together.
    static constexpr int kRowsABand = 16;
    /// Paints the rows from `first` on, up to the next band or the top, as `Painted` would.
    void PaintBand(int first, const std::function<Color(Vec2 uv)>& paint);
    int Bands() const { return (height + kRowsABand - 1) / kRowsABand; }

    /// The next smaller level of a mipmap chain: half as wide and high (but at least one pixel), each pixel the mean of
    /// the two by two it covers; an odd last row or column is folded into the one before. Empty for an empty picture.
    Bitmap Halved() const;

    glm::ivec2 Size() const { return {width, height}; }
    Color At(int x, int y) const { return pixels.at(y * width + x).ToColor(); }
    void Set(int x, int y, const Color& color) { pixels.at(y * width + x) = Pixel::From(color); }

    /// Empty for an empty picture.
    std::vector<std::uint8_t> EncodePng() const;
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;
};

}  // namespace Engine
