/*
 * Draws boxes and strokes as flat quads on the shared plain surface. Both shapes work out their
 * geometry in world space at every submission and keep nothing between frames, so their fields may
 * be changed at any time between draws.
 */
#include "engine/render/effects/Shapes.h"

#include "engine/core/Service.h"
#include "engine/render/effects/Billboard.h"
#include "engine/render/effects/EffectSurfaces.h"
#include "engine/render/pipeline/DrawList.h"

namespace Engine {

void BoxShape::Submit(DrawList& list) {
    const Mat4& matrix = GetTransform().Matrix();
    const Vec3 half = size * 0.5f;
    if (list.IsForShadows() || color.a <= 0 || !list.Sees(Bounds{-half, half}.Transformed(matrix))) return;
    const Vec3 centre = matrix[3];
    const std::array<Vec3, 3> axes{matrix[0] * half.x, matrix[1] * half.y, matrix[2] * half.z};
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vec3& outwards : {axes[axis], -axes[axis]}) {
            // Only the faces that look at the viewer: one layer of colour, and none from inside.
            if (glm::dot(outwards, list.TowardsEye(centre + outwards)) <= 0) continue;
            list.AddQuad(Service<EffectSurfaces>().plain,
                         Billboard(centre + outwards, axes[(axis + 1) % 3], axes[(axis + 2) % 3], color));
        }
    }
}

void PolylineShape::Submit(DrawList& list) {
    if (list.IsForShadows() || color.a <= 0) return;
    // Compares with each earlier stretch, in both directions, by exact equality of the points. For
    // A, B, A the second stretch is left out, as translucent colour laid down twice would look
    // stronger. The cost grows with the square of the number of points.
    const auto isRetraced = [this](std::size_t end) {
        for (std::size_t i = 1; i < end; ++i) {
            if (points[i] == points[end - 1] && points[i - 1] == points[end]) return true;
            if (points[i] == points[end] && points[i - 1] == points[end - 1]) return true;
        }
        return false;
    };
    for (std::size_t end = 1; end < points.size(); ++end) {
        if (isRetraced(end)) continue;
        const Vec3 from = GetTransform().PointToWorld(points[end - 1]);
        const Vec3 to = GetTransform().PointToWorld(points[end]);
        const Vec3 middle = (from + to) * 0.5f;
        const Vec3 along = Normalized(to - from);
        // A line thinner than a pixel would break up, so it is drawn a pixel wide and fainter.
        const float width = std::max(thickness, list.PixelSizeAt(middle));
        const Vec3 across = Normalized(glm::cross(along, list.TowardsEye(middle))) * (width / 2);
        // For a thickness of 0.01 where a pixel measures 0.04, the line is drawn 0.04 wide at half
        // its alpha.
        const Color faded = color.WithAlpha(color.a * std::sqrt(thickness / width));
        // Each stretch runs on by half its width at both ends, which fills the notch where two of
        // them meet at an angle.
        list.AddQuad(Service<EffectSurfaces>().plain,
                     Billboard(middle, to - middle + along * (width / 2), across, faded));
    }
}

}  // namespace Engine
