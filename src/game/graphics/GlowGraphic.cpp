/*
 * Draws a glow as one mesh whose vertices tell a distance-field shader how to soften the edge.
 * Size, radii and frame are read from the source while the mesh is built, so a change there just
 * has to mark this mesh dirty. That mark comes through a subscription, taken up in OnEnable and
 * dropped in OnDisable.
 */
#include "game/graphics/GlowGraphic.h"

#include "game/graphics/ShapeShaders.h"

using namespace Engine;

namespace Vrell::UI {

void GlowGraphic::SetSource(RectangleGraphic* value) {
    source = value;
    if (IsLive()) TrackSource(source);
    SetVerticesDirty();
}

std::shared_ptr<Shader> GlowGraphic::DefaultShader() {
    return ShapeShaders::Glow();
}

bool GlowGraphic::IsInvisible() const {
    // With a gradient the main colour's alpha cannot rule the glow out, as other colours may still
    // show.
    return GetColor().a <= 0 || (glowGradientType == GradientType::None && glowColor.Get().a <= 0);
}

Vec4 GlowGraphic::GetRoundness() const {
    return source ? source->RadiiFor(GetEffectiveDimensions()) : RadiiFor(GetRect().Size());
}

void GlowGraphic::PopulateMesh(UiMesh& mesh) {
    const Rect& own = GetRect().LocalRect();
    if (own.IsEmpty()) return;

    const FrameStyle& frame = GetEffectiveFrame();
    UiVertex style;
    style.uv1 = GetRoundness();
    style.uv2 = {spread.Get(), blur.Get(), power.Get(), frame.noFill ? frame.FrameCode(frame.RoundedFrameWidth()) : 0};

    const Vec2 half = GetEffectiveDimensions() / 2.0f;
    // The glow's vertex shader adds up the same terms to place its points, so both must change
    // together. Spread 4 and blur 10 without a frame give 15.
    const float margin = spread + blur + frame.FrameOutwardExtension() + 1;
    BuildGradientMesh(mesh, style, {own.Centre() - half, own.Centre() + half}, margin,
                      {GetColor(), glowColor, glowGradientColor, glowGradientType, glowGradientQuality, glowRadialMode,
                       glowGradientSize, glowGradient, glowGradientAngle});
}

void GlowGraphic::OnEnable() {
    SignedDistanceFieldGraphic::OnEnable();
    TrackSource(source);
    SetVerticesDirty();  // The source may have changed unheard.
}

void GlowGraphic::OnDisable() {
    TrackSource(nullptr);
    SignedDistanceFieldGraphic::OnDisable();
}

void GlowGraphic::TrackSource(RectangleGraphic* wanted) {
    if (trackedSource == wanted) return;
    if (trackedSource) trackedSource->verticesDirtied.Unsubscribe(this, &GlowGraphic::OnSourceChanged);
    trackedSource = wanted;
    if (trackedSource) trackedSource->verticesDirtied.Subscribe(this, &GlowGraphic::OnSourceChanged);
}

Vec2 GlowGraphic::GetEffectiveDimensions() const {
    // Twice, once for each side: 100 by 40 with an extra 5 becomes 110 by 50.
    return (source ? source->GetRect() : GetRect()).Size() + 2 * extraSize;
}

const FrameStyle& GlowGraphic::GetEffectiveFrame() const {
    if (source) return *source;
    return *this;
}

}  // namespace Vrell::UI
