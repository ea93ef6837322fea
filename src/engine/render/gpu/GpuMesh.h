#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/render/gpu/Gpu.h"

namespace Engine {

/// One field of a vertex. The first is the shader's `layout(location = 0)`, and so on.
struct VertexAttribute {
    enum class Type { Float, UnsignedByte, SignedByte };  ///< Bytes arrive as 0..1 or -1..1.

    int components = 4;
    std::size_t offset = 0;
    Type type = Type::Float;
};

/// Indexed triangles on the GPU, in any vertex format. Making one touches no GL.
class GpuMesh {
public:
    GpuMesh(std::size_t vertexBytes, std::vector<VertexAttribute> fields);

    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices);
    }
    bool IsUploaded() const { return array.Exists(); }

    /// Replaces the triangles, and keeps the vertices.
    void UploadIndices(std::span<const std::uint32_t> indices);

    /// Draws with the shader, textures and state in use.
    void Draw(std::size_t firstIndex, std::size_t indexCount);
    void Draw() { Draw(0, uploadedIndices); }

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);

    std::size_t stride;
    std::vector<VertexAttribute> attributes;
    std::size_t uploadedIndices = 0;
    Gpu::Handle array{Gpu::Handle::Kind::VertexArray};
    Gpu::Handle vertexBuffer{Gpu::Handle::Kind::Buffer};
    Gpu::Handle indexBuffer{Gpu::Handle::Kind::Buffer};
};

}  // namespace Engine
