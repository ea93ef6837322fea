#pragma once

#include "engine/ui/Graphic.h"
#include "game/graphics/ShapeStyle.h"

namespace Vrell::UI {

/// A rectangle that a shader draws from its distance to each pixel, and so sharp at any size. All style travels in the
/// vertices, which lets shapes of every look share a draw call:
///
///     uv0      place across the mesh (0..1, margin included), width, height
///     uv1      corner radii
///     uv2      outline size (or its `FrameCode`), shadow size, shadow blur, shadow power (+ 256 x frame width)
///     uv3      outline colour, shadow colour (see `PackColor`)
///     normal   emboss size, angle in radians, strength
///     tangent  emboss highlight colour, emboss shadow colour
class SignedDistanceFieldGraphic : public Engine::Graphic, public FrameStyle {
public:
    static constexpr const char* SHADER_NAME = "Hidden/TesselUI/RectangleRenderer";

    /// Multiplies the fill. It is cropped to cover the rectangle, not squeezed.
    StyleProperty<std::shared_ptr<Engine::Texture>> texture{this};
    StyleProperty<Engine::Color> graphicColor{this};

    StyleProperty<GradientType> gradientType{this};
    StyleProperty<Engine::Color> gradientColor{this};
    StyleProperty<int> gradientQuality{this, 8, LimitGradientQuality};
    StyleProperty<RadialMode> radialMode{this};
    StyleProperty<float> gradientSize{this, 1, AboveZero};
    StyleProperty<std::optional<ColorGradient>> gradient{this};
    StyleProperty<float> gradientAngle{this};  ///< 0 runs to the right and 90 upwards.

    StyleProperty<float> outlineSize{this};  ///< Outside the edge.
    StyleProperty<Engine::Color> outlineColor{this, Engine::kBlack};

    StyleProperty<float> shadowSize{this};
    StyleProperty<float> shadowBlur{this};
    StyleProperty<float> shadowPower{this, 1};  ///< Multiplies the shadow's density.
    StyleProperty<Engine::Color> shadowColor{this, Engine::kBlack};

    StyleProperty<float> embossSize{this};
    StyleProperty<float> embossAngle{this, 135};  ///< Where the light comes from: 90 is above.
    StyleProperty<float> embossStrength{this, 0.5f};
    StyleProperty<Engine::Color> embossHighlightColor{this};
    StyleProperty<Engine::Color> embossShadowColor{this, Engine::kBlack};

    /// (red + 256 x green, blue + 256 x alpha) of the colour's bytes, which floats hold exactly.
    static Engine::Vec2 PackColor(const Engine::Color& color);

    std::shared_ptr<Engine::Shader> DefaultShader() override;
    std::shared_ptr<Engine::Texture> MainTexture() const override { return texture; }
    bool IsInvisible() const override;

protected:
    virtual Engine::Vec4 GetRoundness() const { return {}; }
    void PopulateMesh(Engine::UiMesh& mesh) override;
    void OnStyleChanged() override { SetVerticesDirty(); }

private:
    float ExtraMargin() const;
    Engine::UiVertex BuildBaseVertex() const;
};

}  // namespace Vrell::UI
