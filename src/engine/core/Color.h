#pragma once

#include <cstdint>

namespace Engine {

/// An sRGB colour with straight alpha, each channel in 0..1. Lighting converts it to linear space.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFu) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1 and lighter above, with the same alpha.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(const Color& other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kClear{0, 0, 0, 0};

}  // namespace Engine
