/*
 * Prepares a styled shape for its shader: one vertex is filled with the settings, and
 * BuildGradientMesh copies it to each corner or grid point. Radii come from the subclass through
 * GetRoundness. Normal and tangent serve as plain storage for the emboss, so the layout has to
 * match what the rectangle's vertex shader unpacks.
 */
#include "game/graphics/SignedDistanceFieldGraphic.h"

#include "game/graphics/ShapeShaders.h"

using namespace Engine;

namespace Vrell::UI {

Vec2 SignedDistanceFieldGraphic::PackColor(const Color& color) {
    // Two bytes in one float reach at most 65535, which a float holds exactly.
    const Vec4 bytes(ToBytes(color));
    return {bytes.r + 256 * bytes.g, bytes.b + 256 * bytes.a};
}

std::shared_ptr<Shader> SignedDistanceFieldGraphic::DefaultShader() {
    return texture.Get() ? ShapeShaders::TexturedRectangle() : ShapeShaders::Rectangle();
}

bool SignedDistanceFieldGraphic::IsInvisible() const {
    const bool hasOutline = outlineSize > 0 && outlineColor.Get().a > 0;
    const bool hasShadow = shadowSize + shadowBlur > 0 && shadowColor.Get().a > 0;
    // A gradient can bring other colours, so the main colour's alpha settles it only without one.
    const bool hasFill = GetColor().a > 0 && (gradientType != GradientType::None || graphicColor.Get().a > 0);
    return !hasFill && !hasOutline && !hasShadow;
}

void SignedDistanceFieldGraphic::PopulateMesh(UiMesh& mesh) {
    const Rect& shape = GetRect().LocalRect();
    if (shape.IsEmpty()) return;
    BuildGradientMesh(mesh, BuildBaseVertex(), shape, ExtraMargin(),
                      {GetColor(), graphicColor, gradientColor, gradientType, gradientQuality, radialMode, gradientSize,
                       gradient, gradientAngle});
}

float SignedDistanceFieldGraphic::ExtraMargin() const {
    // The last unit is for anti-aliasing.
    return outlineSize + FrameOutwardExtension() + shadowSize + shadowBlur + 1;
}

UiVertex SignedDistanceFieldGraphic::BuildBaseVertex() const {
    UiVertex vertex;
    vertex.normal = {embossSize.Get(), glm::radians(embossAngle.Get()), embossStrength.Get()};
    vertex.tangent = {PackColor(embossHighlightColor), PackColor(embossShadowColor)};
    vertex.uv1 = GetRoundness();
    vertex.uv2 = {outlineSize.Get(), shadowSize.Get(), shadowBlur.Get(), shadowPower.Get()};
    if (noFill) {
        vertex.uv2.x = FrameCode(outlineSize);
        // Width 5 and power 1.5 make 1281.5; the shader can split them again only while the power
        // is below 256.
        vertex.uv2.w += RoundedFrameWidth() * 256;
    }
    vertex.uv3 = {PackColor(outlineColor), PackColor(shadowColor)};
    return vertex;
}

}  // namespace Vrell::UI
