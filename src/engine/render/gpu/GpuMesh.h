#pragma once

#include <cstddef>
#include <functional>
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
    /// Makes room for `bytes` of vertices, without triangles, and has `write` fill all of them in: straight into the
    /// GPU's memory where the driver lends it, so that a large mesh is neither copied nor held twice. Should the
    /// driver lose what was written there, `write` runs again, into memory of this side, and must write the same. The
    /// writer may share the work with other threads, as long as it is all done when it returns; it must not read what
    /// it is given.
    void WriteVertices(std::size_t bytes, const std::function<void(std::span<std::byte>)>& write);
    bool IsUploaded() const { return array.Exists(); }

    /// Replaces the triangles, and keeps the vertices.
    void UploadIndices(std::span<const std::uint32_t> indices);

    /// Draws with the shader, textures and state in use.
    void Draw(std::size_t firstIndex, std::size_t indexCount);
    void Draw() { Draw(0, uploadedIndices); }

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
    void DescribeVertices();

    std::size_t stride;
    std::vector<VertexAttribute> attributes;
    std::size_t uploadedIndices = 0;
    Gpu::Handle array{Gpu::Handle::Kind::VertexArray};
    Gpu::Handle vertexBuffer{Gpu::Handle::Kind::Buffer};
    Gpu::Handle indexBuffer{Gpu::Handle::Kind::Buffer};
};

}  // namespace Engine
