#include "engine/render/gpu/GpuMesh.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

/// GL takes an offset into a buffer as a pointer.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

GLenum GlType(VertexAttribute::Type type) {
    if (type == VertexAttribute::Type::Float) return GL_FLOAT;
    return type == VertexAttribute::Type::SignedByte ? GL_BYTE : GL_UNSIGNED_BYTE;
}

}  // namespace

GpuMesh::GpuMesh(std::size_t vertexBytes, std::vector<VertexAttribute> fields)
    : stride(vertexBytes), attributes(std::move(fields)) {}

void GpuMesh::UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    const bool first = !IsUploaded();
    const GLenum usage = first ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    glBindVertexArray(array.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
    uploadedIndices = indices.size();
    if (!first) return;
    for (GLuint location = 0; location < attributes.size(); ++location) {
        const VertexAttribute& field = attributes[location];
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, field.components, GlType(field.type),
                              field.type != VertexAttribute::Type::Float, static_cast<GLsizei>(stride),
                              Offset(field.offset));
    }
}

void GpuMesh::UploadIndices(std::span<const std::uint32_t> indices) {
    glBindVertexArray(array.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
    uploadedIndices = indices.size();
}

void GpuMesh::Draw(std::size_t firstIndex, std::size_t indexCount) {
    if (indexCount == 0 || firstIndex + indexCount > uploadedIndices || !IsUploaded()) return;
    glBindVertexArray(array.Id());
    while (indexCount > 0) {
        const std::size_t part = std::min(indexCount, 3 * static_cast<std::size_t>(Gpu::TrianglesUntilFlush()));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part), GL_UNSIGNED_INT,
                       Offset(firstIndex * sizeof(std::uint32_t)));
        Gpu::Drew(static_cast<int>(part / 3));
        firstIndex += part;
        indexCount -= part;
    }
}

}  // namespace Engine
