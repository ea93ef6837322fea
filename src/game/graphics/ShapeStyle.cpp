/*
 * Turns frame and corner settings into the numbers that meshes and shaders work with.
 */
#include "game/graphics/ShapeStyle.h"

using namespace Engine;

namespace Vrell::UI {

float FrameStyle::RoundedFrameWidth() const {
    return std::nearbyint(frameWidth.Get());
}

float FrameStyle::FrameOutwardExtension() const {
    if (!noFill) return 0;
    if (framePlacement == FramePlacement::Center) return RoundedFrameWidth() * 0.5f;
    return framePlacement == FramePlacement::Outside ? RoundedFrameWidth() : 0;
}

float FrameStyle::FrameCode(float size) const {
    // Outside with size 5 gives -(5 + 8192 + 1) = -8198. The 1 keeps Inside with size 0 at -1,
    // distinct from no frame.
    return -(size + static_cast<float>(static_cast<int>(framePlacement.Get()) * 4096 + 1));
}

Vec4 CornerStyle::RadiiFor(const Vec2& size) const {
    if (useMaxRoundness) return Vec4(std::min(size.x, size.y) * 0.5f);
    return uniformRoundness ? Vec4(roundnessInPixels.Get().x) : roundnessInPixels.Get();
}

}  // namespace Vrell::UI
