/*
 * Builds the quad or grid for a shape and colours its vertices, leaving the rasteriser to blend
 * between them. BuildGradientMesh grows the shape by the margin and walks positions from 0 to 1
 * across that area. ColorAt turns each position into a colour, which is then multiplied by the
 * base. For a ColorGradient, Sample blends the two keys around a position.
 */
#include "game/graphics/GradientMesh.h"

using namespace Engine;

namespace Vrell::UI {
namespace {

template <class T>
T Sample(const std::vector<ColorGradient::Key<T>>& keys, float at, const T& withoutKeys) {
    if (keys.empty()) return withoutKeys;
    // Strictly later, so the two keys blended below never share a position and their span is never
    // 0. Keys at 0.2 and 0.6 sampled at 0.5 blend at 0.75.
    const auto after = std::ranges::find_if(keys, [at](const auto& key) { return key.at > at; });
    if (after == keys.begin()) return after->value;
    const auto before = after - 1;
    if (after == keys.end()) return before->value;
    return Lerp(before->value, after->value, InverseLerp(before->at, after->at, at));
}

float RadialDistance(RadialMode mode, const Vec2& fromMiddle, const Vec2& size) {
    if (mode == RadialMode::Ellipse) return 2 * glm::length(fromMiddle);
    // At uv (1, 0.5) of a 200 by 100 shape the distance is 100, which gives 1 for CircleCover and
    // 2 for CircleFit.
    const float side = mode == RadialMode::CircleCover ? std::max(size.x, size.y) : std::min(size.x, size.y);
    return glm::length(fromMiddle * size) / (side * 0.5f);
}

Color ColorAt(const Paint& paint, const Vec2& uv, const Vec2& size) {
    const Vec2 fromMiddle = uv - 0.5f;
    switch (paint.type) {
        // Linear types have vertices at the corners only, so uv is 0 or 1 here.
        case GradientType::Vertical: return uv.y > 0 ? paint.main : paint.second;
        case GradientType::Horizontal: return uv.x > 0 ? paint.second : paint.main;
        case GradientType::Radial:
            return Lerp(paint.main, paint.second,
                        RadialDistance(paint.radialMode, fromMiddle, size) / paint.radialSize);
        case GradientType::Gradient: {
            if (!paint.gradient) return kWhite;
            const float angle = glm::radians(paint.angle);
            const Vec2 direction{std::cos(angle), std::sin(angle)};
            // At 45 degrees the top right corner comes to 0.71 + 0.5, hence the clamp.
            return paint.gradient->Evaluate(Clamp01(glm::dot(direction, fromMiddle) + 0.5f));
        }
        default: return paint.main;
    }
}

}  // namespace

Color ColorGradient::Evaluate(float at) const {
    return Sample(colorKeys, at, kWhite).WithAlpha(Sample(alphaKeys, at, 1.0f));
}

int LimitGradientQuality(int quality) {
    return std::clamp(quality, 2, 20);
}

void BuildGradientMesh(UiMesh& mesh, const UiVertex& style, const Rect& shape, float margin, const Paint& paint) {
    const Rect area = shape.Grown(margin);
    const auto addVertex = [&](const Vec2& uv) {
        UiVertex& vertex = mesh.vertices.emplace_back(style);
        vertex.position = Vec3(area.At(uv), 0);
        vertex.uv0 = Vec4(uv, shape.Size());
        vertex.color = ToBytes(ColorAt(paint, uv, shape.Size()) * paint.base);
    };

    if (paint.type != GradientType::Radial && paint.type != GradientType::Gradient) {
        for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) addVertex(corner);
        mesh.AddTriangle(0, 1, 2);
        mesh.AddTriangle(2, 3, 0);
        return;
    }

    const int cells = LimitGradientQuality(paint.quality);
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            addVertex(Vec2(column, row) / static_cast<float>(cells));
            if (row == cells || column == cells) continue;
            // With 2 cells a row has 3 vertices, so the cell at row 1, column 1 has corners 4, 5,
            // 7 and 8, some of them added in later turns.
            const int corner = row * (cells + 1) + column;
            const int above = corner + cells + 1;
            mesh.AddTriangle(corner, above, above + 1);
            mesh.AddTriangle(above + 1, corner + 1, corner);
        }
    }
}

}  // namespace Vrell::UI
