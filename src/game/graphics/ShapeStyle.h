#pragma once

#include "game/graphics/GradientMesh.h"
#include "game/graphics/StyleProperty.h"

// Groups of settings that several components have. Sizes are in the rectangle's own units.
namespace Vrell::UI {

/// Where a frame lies relative to the edge of its rectangle.
enum class FramePlacement { Inside, Center, Outside };

struct FrameStyle : virtual Styled {
    /// Draws a band along the edge in place of the fill.
    StyleProperty<bool> noFill{this};
    StyleProperty<float> frameWidth{this, 5, NotNegative};
    StyleProperty<FramePlacement> framePlacement{this};

    /// Vertices carry the width as a whole number; halves go to the even neighbour.
    float RoundedFrameWidth() const;
    /// How far the frame reaches beyond the rectangle.
    float FrameOutwardExtension() const;
    /// The placement and a size below 4096 in one number, whose minus sign says that there is a frame.
    float FrameCode(float size) const;
};

struct CornerStyle : virtual Styled {
    /// Makes a pill or a circle, whatever the other two say.
    StyleProperty<bool> useMaxRoundness{this};
    /// Gives all corners the first radius.
    StyleProperty<bool> uniformRoundness{this};
    /// Clockwise from the top left.
    StyleProperty<Engine::Vec4> roundnessInPixels{this};

    Engine::Vec4 RadiiFor(const Engine::Vec2& size) const;
};

struct GlowStyle : virtual Styled {
    /// Grows the shape on every side, and leaves its corner radii as they are.
    StyleProperty<float> extraSize{this};
    StyleProperty<Engine::Color> glowColor{this};
    StyleProperty<GradientType> glowGradientType{this};
    StyleProperty<Engine::Color> glowGradientColor{this};
    StyleProperty<int> glowGradientQuality{this, 8, LimitGradientQuality};
    StyleProperty<RadialMode> glowRadialMode{this};
    StyleProperty<float> glowGradientSize{this, 1, AboveZero};
    StyleProperty<std::optional<ColorGradient>> glowGradient{this};
    StyleProperty<float> glowGradientAngle{this};
    /// How far beyond the shape the glow is at half strength.
    StyleProperty<float> spread{this, 0, NotNegative};
    /// The glow fades from this far inside that line to this far outside it.
    StyleProperty<float> blur{this, 10, NotNegative};
    /// The exponent of the fade: higher keeps the glow closer to the shape.
    StyleProperty<float> power{this, 1, AboveZero};
};

}  // namespace Vrell::UI
