#pragma once

#include "game/graphics/RectangleGraphic.h"

namespace Vrell::UI {

/// A soft light in the shape of a rounded rectangle. Size, corners and frame are those of its source if it has one,
/// else its own; the inherited fill, outline, shadow and emboss take no part. Its vertices carry:
///
///     uv0  place across the mesh (0..1, margin included), width, height
///     uv1  corner radii
///     uv2  spread, blur, power, the `FrameCode` of the frame's width or 0
class GlowGraphic : public SignedDistanceFieldGraphic, public CornerStyle, public GlowStyle {
public:
    static constexpr const char* GLOW_SHADER_NAME = "Hidden/TesselUI/GlowRenderer";

    RectangleGraphic* Source() const { return source; }
    void SetSource(RectangleGraphic* value);

    std::shared_ptr<Engine::Shader> DefaultShader() override;
    bool IsInvisible() const override;

protected:
    Engine::Vec4 GetRoundness() const override;
    void PopulateMesh(Engine::UiMesh& mesh) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void TrackSource(RectangleGraphic* wanted);
    void OnSourceChanged() { SetVerticesDirty(); }
    Engine::Vec2 GetEffectiveDimensions() const;
    const FrameStyle& GetEffectiveFrame() const;

    Engine::Ref<RectangleGraphic> source;
    Engine::Ref<RectangleGraphic> trackedSource;
};

}  // namespace Vrell::UI
