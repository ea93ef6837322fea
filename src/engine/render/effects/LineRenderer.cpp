/*
 * Turns a list of points into a strip of quads that face the camera, one for each stretch between
 * neighbours. Submit takes a world-space copy of the points and measures the whole length first,
 * then walks the points once, so that width, colour and texture coordinate all follow the share of
 * the length covered so far.
 */
#include "engine/render/effects/LineRenderer.h"

#include "engine/core/Service.h"
#include "engine/render/effects/EffectSurfaces.h"
#include "engine/render/pipeline/DrawList.h"

namespace Engine {
namespace {

/// From the line's middle to its edge at one point, for a width of 2. At a bend it reaches out to the mitre.
Vec3 Across(const std::vector<Vec3>& points, std::size_t index, const Vec3& towardsEye) {
    const auto sideOf = [&](std::size_t from, std::size_t to) {
        return Normalized(glm::cross(Normalized(points[to] - points[from]), towardsEye));
    };
    const Vec3 before = index > 0 ? sideOf(index - 1, index) : Vec3();
    const Vec3 after = index + 1 < points.size() ? sideOf(index, index + 1) : Vec3();
    const Vec3 across = Normalized(before + after);
    constexpr float kSharpestMitre = 0.5f;
    // At a right-angled bend the dot product is about 0.71, so the edge reaches 1.41 times as far
    // and both sides keep their width. The floor of 0.5 stops a hairpin from reaching beyond 2.
    return across / std::max({glm::dot(across, before), glm::dot(across, after), kSharpestMitre});
}

}  // namespace

std::shared_ptr<Material> LineRenderer::OwnMaterial() {
    material = Material::Make(material ? *material : Service<EffectSurfaces>().plain);
    return material;
}

void LineRenderer::Submit(DrawList& list) {
    if (list.IsForShadows() || positions.size() < 2) return;
    std::vector<Vec3> points = positions;
    if (!worldSpace) {
        for (Vec3& point : points) point = GetTransform().PointToWorld(point);
    }
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    if (length <= 0) return;

    const Surface& surface = material ? *material : Service<EffectSurfaces>().plain;
    std::array<Vertex, 4> quad;
    float share = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) share += glm::distance(points[i - 1], points[i]) / length;
        const Vec3 towardsEye = list.TowardsEye(points[i]);
        const Vec3 across = Across(points, i, towardsEye) * (Lerp(startWidth, endWidth, share) / 2);
        const Color color = Lerp(startColor, endColor, share);
        // The last two vertices of one quad become the first two of the next, swapped so that the
        // outline runs round. The first pass only fills the second half, so nothing is added until
        // i is 1.
        quad = {quad[3], quad[2], Vertex{points[i] - across, towardsEye, {share, 1}, color},
                Vertex{points[i] + across, towardsEye, {share, 0}, color}};
        if (i > 0) list.AddQuad(surface, quad);
    }
}

}  // namespace Engine
