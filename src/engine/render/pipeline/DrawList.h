#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/pipeline/OcclusionMap.h"
#include "engine/render/pipeline/PackedVertex.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class ShadowMap;

/// One draw call.
struct DrawItem {
    GpuMesh* mesh = nullptr;  ///< None for geometry that the list holds itself.
    Mesh::Range range;
    const Surface* surface = nullptr;
    const Mat4* matrix = nullptr;  ///< None for geometry in world space.
    Bounds bounds;
    bool receivesShadows = false;
    /// None of it lies where lamps shine or shadows fall, though its bounds, which enclose scattered pieces, may.
    bool outOfLight = false;

    // Set by the list.
    bool isQuads = false;
    int queue = 0;
    float distance = 0;

    /// A mirrored object shows the other side of its triangles.
    Gpu::Cull HiddenSide() const;
};

/// What one view shows, gathered afresh for every frame.
class DrawList {
public:
    enum class Purpose { Picture, Shadows };

    /// Empties the list. For shadows, `pass.position` is still that of the camera which will see them. What the
    /// occlusion map hides, if there is one, is not seen.
    void Begin(const CameraPass& pass, LayerMask shownLayers, Purpose listPurpose,
               const OcclusionMap* hiding = nullptr);

    bool IsForShadows() const { return purpose == Purpose::Shadows; }
    bool Shows(int layer) const { return (layers & LayerBit(layer)) != 0; }
    /// Whether any of the box may be in view, and within `drawDistance` unless that is 0.
    bool Sees(const Bounds& bounds, float drawDistance = 0) const;

    float DistanceTo(const Bounds& bounds) const;

    /// Where the picture shows lamplight and shadows, which cost each pixel that they may reach. Until this is set,
    /// they may reach everything.
    void SetLight(const Bounds& lamps, const ShadowMap* shadows);
    bool LampsReach(const Bounds& bounds) const;
    bool ShadowsReach(const Bounds& bounds) const;

    const Vec3& Eye() const { return eye; }
    const Vec3& Right() const { return right; }
    const Vec3& Up() const { return up; }
    /// The unit vector from a point towards the viewer.
    Vec3 TowardsEye(const Vec3& point) const { return orthographic ? -forward : Normalized(eye - point); }
    /// The metres that one pixel covers at that point.
    float PixelSizeAt(const Vec3& point) const;

    /// The ambient and sun light together, for effects that are not lit surface by surface.
    Color daylight;

    /// Passes over what casts no shadow when the list is for shadows.
    void Add(DrawItem item);
    /// Adds a quad in world space, its corners in order around it. It joins the draw of the one before if that is
    /// of the same surface and `EndQuads` has not been called since.
    void AddQuad(const Surface& surface, const std::array<Vertex, 4>& corners);
    void EndQuads() { quadsOpen = false; }

    /// Uploads the quads, and returns everything in the order in which to draw it.
    std::span<const DrawItem> Finish();

private:
    void JoinNeighbouringQuads();

    Purpose purpose = Purpose::Picture;
    LayerMask layers = kAllLayers;
    std::array<Vec4, 6> planes;
    Vec3 eye;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    bool orthographic = false;
    const OcclusionMap* occlusion = nullptr;
    float pixelSize = 0;  ///< At a distance of one metre.
    bool lightIsSet = false;
    Bounds lampReach;
    const ShadowMap* shadowMap = nullptr;

    std::vector<DrawItem> items;
    std::vector<PackedVertex> quadVertices;
    std::vector<std::uint32_t> quadIndices;
    std::unique_ptr<GpuMesh> quadMesh = PackedVertex::NewGpuMesh();
    bool quadsOpen = false;
};

}  // namespace Engine
