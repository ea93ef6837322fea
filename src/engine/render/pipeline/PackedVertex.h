#pragma once

#include <cstddef>

#include "engine/render/Bitmap.h"
#include "engine/render/Mesh.h"
#include "engine/render/gpu/GpuMesh.h"

namespace Engine {

/// A `Vertex` as the surface shader reads it.
struct PackedVertex {
    Vec3 position;
    glm::i8vec4 normal;
    Vec2 uv;
    Pixel color;

    static PackedVertex From(const Vertex& vertex) {
        const Vec3 normal = glm::clamp(vertex.normal, -1.0f, 1.0f) * 127.0f;
        return {vertex.position, glm::i8vec4(normal, 0), vertex.uv, Pixel::From(vertex.color)};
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

}  // namespace Engine
