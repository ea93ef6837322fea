/*
 * Hashes pairs of integers into repeatable values, and blends the hashes of a cell's four corners
 * into smooth noise.
 */
#include "content/props/Noise.h"

using namespace Engine;

namespace Vrell::Content {

float Scramble(int x, int y) {
    // Unsigned arithmetic may wrap here, where signed overflow would be undefined.
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x9E3779B1u + static_cast<std::uint32_t>(y) * 0x85EBCA77u + 1;
    bits = (bits ^ (bits >> 15)) * 0x2C1B3C6Du;
    bits = (bits ^ (bits >> 13)) * 0x297A2D39u;
    // Dropping 8 bits leaves 24, which a float holds exactly, so the result cannot round up to 1.
    return static_cast<float>(bits >> 8) / (1 << 24);
}

float Noise(const Vec2& place, int period) {
    const glm::ivec2 cell = glm::floor(place);
    const Vec2 blend = glm::smoothstep(0.0f, 1.0f, glm::fract(place));
    const auto at = [&](int right, int up) {
        const glm::ivec2 corner = cell + glm::ivec2(right, up);
        return period > 0 ? Scramble(corner.x % period, corner.y % period) : Scramble(corner.x, corner.y);
    };
    return Lerp(Lerp(at(0, 0), at(1, 0), blend.x), Lerp(at(0, 1), at(1, 1), blend.x), blend.y);
}

}  // namespace Vrell::Content
