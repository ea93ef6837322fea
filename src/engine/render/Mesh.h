#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/render/Bounds.h"

namespace Engine {

class GpuMesh;

struct Vertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Vec2 uv;
    Color color;  ///< Multiplies the material's colour, so one material can serve a whole street.
};

/// Triangles. The front of a triangle (a, b, c) is the side from which its corners run clockwise, which is the side
/// that `glm::cross(b - a, c - a)` points to.
class Mesh : public Asset {
public:
    /// A run of `indices`.
    struct Range {
        std::size_t first = 0;
        std::size_t count = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// The triangles of each material slot. Without any, all of them belong to slot 0.
    std::vector<Range> slots;

    Mesh();
    Mesh(std::vector<Vertex> corners, std::vector<std::uint32_t> triangles);
    ~Mesh() override;

    /// A plain box about the origin.
    static std::shared_ptr<Mesh> Box(const Vec3& size);

    /// Call this after rewriting a mesh that is already in use.
    void Changed();
    std::uint32_t Version() const { return version; }

    const Bounds& LocalBounds() const;
    std::size_t SlotCount() const { return slots.empty() ? 1 : slots.size(); }
    Range Slot(std::size_t slot) const { return slots.empty() ? Range{0, indices.size()} : slots[slot]; }

    /// Only while drawing.
    GpuMesh& OnGpu();

private:
    std::uint32_t version = 0;
    std::uint32_t uploadedVersion = 0;
    mutable std::optional<Bounds> bounds;
    std::unique_ptr<GpuMesh> gpuMesh;
};

}  // namespace Engine
