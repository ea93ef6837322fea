#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/render/Bitmap.h"
#include "engine/render/Mesh.h"
#include "engine/render/gpu/GpuMesh.h"

namespace Engine {

/// A position as the shaders read it. It is made of plain floats so that it may be copied byte for byte into a
/// buffer: GLM's vectors may not be, since their constructors set them to zero.
using PackedPosition = std::array<float, 3>;

inline PackedPosition Pack(const Vec3& position) {
    return {position.x, position.y, position.z};
}

/// A `Vertex` as the surface shader reads it.
struct PackedVertex {
    PackedPosition position;
    std::array<std::int8_t, 4> normal;
    std::array<float, 2> uv;
    Pixel color;

    static PackedVertex From(const Vertex& vertex) {
        const glm::i8vec3 normal(glm::clamp(vertex.normal, -1.0f, 1.0f) * 127.0f);
        return {Pack(vertex.position),
                {normal.x, normal.y, normal.z, 0},
                {vertex.uv.x, vertex.uv.y},
                Pixel::From(vertex.color)};
    }

    static std::unique_ptr<GpuMesh> NewGpuMesh() {
        using Type = VertexAttribute::Type;
        return std::make_unique<GpuMesh>(
            sizeof(PackedVertex), std::vector<VertexAttribute>{{3, offsetof(PackedVertex, position)},
                                                               {4, offsetof(PackedVertex, normal), Type::SignedByte},
                                                               {2, offsetof(PackedVertex, uv)},
                                                               {4, offsetof(PackedVertex, color), Type::UnsignedByte}});
    }
};

static_assert(std::is_trivially_copyable_v<PackedVertex>);

}  // namespace Engine
