/*
 * Gathers what one view draws, puts it in order and packs loose world-space quads into one mesh.
 * Begin comes first: it takes the planes, axes and eye from the camera and drops the previous
 * contents. Callers then test bounds with Sees and hand in meshes through Add or quads through
 * AddQuad. Finish works out distances, sorts, and uploads the quads; the span it returns points
 * into the list, so it lasts until the list is next changed.
 */
#include "engine/render/pipeline/DrawList.h"

#include "engine/render/Camera.h"
#include "engine/render/pipeline/ShadowMap.h"

namespace Engine {
namespace {

/// Solid things go from near to far, so that hidden pixels are not shaded, and the rest from far to near. Additive
/// light gives the same sum in any order, so it goes last, grouped to share draws.
bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    const Blending blending = a.surface->blending;
    if (blending != b.surface->blending) return blending < b.surface->blending;
    // std::less gives unrelated pointers a consistent order, which a plain < does not promise.
    if (blending == Blending::Additive) return std::less<>()(a.surface, b.surface);
    return blending == Blending::Opaque ? a.distance < b.distance : a.distance > b.distance;
}

}  // namespace

Gpu::Cull DrawItem::HiddenSide() const {
    if (surface->doubleSided || isQuads) return Gpu::Cull::None;
    // A scale of (-1, 1, 1) gives a determinant of -1 and reverses the winding, so the other side
    // is culled.
    return matrix && glm::determinant(glm::mat3(*matrix)) < 0 ? Gpu::Cull::Front : Gpu::Cull::Back;
}

void DrawList::Begin(const CameraPass& pass, LayerMask shownLayers, Purpose listPurpose, const OcclusionMap* hiding) {
    purpose = listPurpose;
    occlusion = hiding;
    layers = shownLayers;
    const Mat4 rows = glm::transpose(pass.viewProjection);
    // Clip space keeps -w <= x <= w, and likewise y and z, so a point inside gives 0 or more with
    // each plane. The planes are not normalised, which is enough for a test of the sign.
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    const Mat4 axes = glm::transpose(pass.view);
    right = axes[0];
    up = axes[1];
    forward = axes[2];
    eye = pass.position;
    orthographic = pass.camera->orthographic || IsForShadows();
    // The row's length is the vertical scale of the projection. At 90 degrees it is 1, so a
    // picture 1000 pixels high covers 2 metres at a distance of one, or 0.002 for each pixel.
    pixelSize = 2 / (glm::length(Vec3(rows[1])) * static_cast<float>(pass.size.y));
    lightIsSet = false;
    items.clear();
    quadVertices.clear();
    quadsOpen = false;
}

void DrawList::SetLight(const Bounds& lamps, const ShadowMap* shadows) {
    lightIsSet = true;
    lampReach = lamps;
    shadowMap = shadows;
}

bool DrawList::LampsReach(const Bounds& bounds) const {
    return !lightIsSet || lampReach.Overlaps(bounds);
}

bool DrawList::ShadowsReach(const Bounds& bounds) const {
    return !lightIsSet || (shadowMap && shadowMap->Covers(bounds));
}

bool DrawList::Sees(const Bounds& bounds, float drawDistance) const {
    if (bounds.IsEmpty() || (drawDistance > 0 && DistanceTo(bounds) > drawDistance)) return false;
    const Vec4 centre(bounds.Centre(), 1);
    const Vec3 half = bounds.Size() * 0.5f;
    // Tests the corner of the box that lies furthest inwards for each plane. A box just outside a
    // corner of the frustum may still pass, which costs a draw but loses nothing from the picture.
    const bool isInFrustum = std::ranges::all_of(planes, [&](const Vec4& plane) {
        return glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
    return isInFrustum && !(occlusion && occlusion->Hides(bounds));
}

float DrawList::DistanceTo(const Bounds& bounds) const {
    return glm::distance(eye, glm::clamp(eye, bounds.min, bounds.max));
}

float DrawList::PixelSizeAt(const Vec3& point) const {
    return orthographic ? pixelSize : pixelSize * std::max(glm::dot(point - eye, forward), 0.0f);
}

void DrawList::Add(DrawItem item) {
    if (IsForShadows() && (item.surface->blending != Blending::Opaque || item.surface->unlit)) return;
    item.queue = item.surface->Queue();
    items.push_back(item);
    // AddQuad extends the last item, which is no longer one of quads.
    quadsOpen = false;
}

void DrawList::AddQuad(const Surface& surface, const std::array<Vertex, 4>& corners) {
    // An open run implies that there is a last item, so `back` is valid.
    if (!quadsOpen || items.back().surface != &surface) {
        // Until `Finish`, the range counts vertices.
        items.push_back(
            {.range = {quadVertices.size(), 0}, .surface = &surface, .isQuads = true, .queue = surface.Queue()});
        quadsOpen = true;
    }
    for (const Vertex& corner : corners) {
        quadVertices.push_back(PackedVertex::From(corner));
        items.back().bounds.Include(corner.position);
    }
    items.back().range.count += corners.size();
}

std::span<const DrawItem> DrawList::Finish() {
    for (DrawItem& item : items) {
        item.distance = glm::distance(eye, item.bounds.Centre());
        // Ground reaches under the camera, yet lies behind all that stands on it: size counts as distance.
        if (item.surface->blending == Blending::Opaque) item.distance += glm::length(item.bounds.Size()) * 0.5f;
    }
    std::ranges::stable_sort(items, DrawsBefore);
    if (!quadVertices.empty()) JoinNeighbouringQuads();
    return items;
}

void DrawList::JoinNeighbouringQuads() {
    quadIndices.clear();
    std::size_t kept = 0;
    for (DrawItem item : items) {
        if (item.isQuads) {
            const std::size_t firstIndex = quadIndices.size();
            // Four vertices make two triangles: the quad that starts at 4 gives 4, 5, 6 and 4, 6,
            // 7.
            for (std::size_t quad = item.range.first; quad < item.range.first + item.range.count; quad += 4) {
                for (const int corner : {0, 1, 2, 0, 2, 3}) quadIndices.push_back(quad + corner);
            }
            item.mesh = quadMesh.get();
            // From here the range counts indices, so Finish may run just once after each Begin.
            item.range = {firstIndex, quadIndices.size() - firstIndex};
            // Indices are written in drawing order, so the ranges of neighbouring quad items
            // adjoin and one longer count covers both.
            if (kept > 0 && items[kept - 1].mesh == item.mesh && items[kept - 1].surface == item.surface) {
                items[kept - 1].range.count += item.range.count;
                continue;
            }
        }
        // Closes the gaps in place. The slot written is at or before the one being read, and
        // `item` is a copy.
        items[kept++] = item;
    }
    items.resize(kept);
    quadMesh->Upload(quadVertices, quadIndices);
}

}  // namespace Engine
