/*
 * Holds a mesh in GL as a vertex array with one vertex and one index buffer. Data arrives either
 * whole through UploadBytes, or as vertices through WriteVertices followed by indices through
 * UploadIndices. Draw then hands over a range of the indices, in parts that suit the device.
 */
#include "engine/render/gpu/GpuMesh.h"

#include <memory>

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

/// A mesh that is uploaded again is likely to change again.
GLenum UsageOf(bool isFirstUpload) {
    return isFirstUpload ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
}

}  // namespace

GpuMesh::GpuMesh(std::size_t vertexBytes, std::vector<VertexAttribute> fields)
    : stride(vertexBytes), attributes(std::move(fields)) {}

void GpuMesh::UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    const bool first = !IsUploaded();
    const GLenum usage = UsageOf(first);
    // The vertex array is bound first because it records the index buffer's binding; otherwise
    // that would go into whichever array was bound before.
    glBindVertexArray(array.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
    uploadedIndices = indices.size();
    // Once is enough: the vertex array remembers the layout and the buffer, and later uploads
    // refill the same buffer.
    if (first) DescribeVertices();
}

void GpuMesh::WriteVertices(std::size_t bytes, const std::function<void(std::span<std::byte>)>& write) {
    const bool first = !IsUploaded();
    const GLenum usage = UsageOf(first);
    glBindVertexArray(array.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    const auto size = static_cast<GLsizeiptr>(bytes);
    // Allocates storage without filling it, so that the driver need not wait for draws that still
    // read the old contents.
    glBufferData(GL_ARRAY_BUFFER, size, nullptr, usage);
    // Described before anything can fail: the array is already made, and says so.
    if (first) DescribeVertices();
    // GL refuses to map an empty range, so zero bytes go straight to the fallback below.
    auto* lent = bytes == 0 ? nullptr
                            : static_cast<std::byte*>(glMapBufferRange(
                                  GL_ARRAY_BUFFER, 0, size, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT));
    if (lent) {
        try {
            write({lent, bytes});
        } catch (...) {
            // A buffer left mapped could not be drawn from or written again.
            glUnmapBuffer(GL_ARRAY_BUFFER);
            throw;
        }
    }
    // The driver may lose what was written through the map, and then says so on unmapping: it is written again here.
    if (!lent || glUnmapBuffer(GL_ARRAY_BUFFER) == GL_FALSE) {
        const auto own = std::make_unique_for_overwrite<std::byte[]>(bytes);
        // `write` can thus run twice for one call, and must produce the full contents each time.
        write({own.get(), bytes});
        glBufferData(GL_ARRAY_BUFFER, size, own.get(), usage);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, 0, nullptr, GL_STATIC_DRAW);
    // The old indices may not fit the new vertices, so Draw does nothing until UploadIndices has
    // run.
    uploadedIndices = 0;
}

void GpuMesh::DescribeVertices() {
    for (GLuint location = 0; location < attributes.size(); ++location) {
        const VertexAttribute& field = attributes[location];
        glEnableVertexAttribArray(location);
        // Byte fields are normalised, so an unsigned 255 reaches the shader as 1.0.
        glVertexAttribPointer(location, field.components, GlType(field.type),
                              field.type != VertexAttribute::Type::Float, static_cast<GLsizei>(stride),
                              Offset(field.offset));
    }
}

void GpuMesh::UploadIndices(std::span<const std::uint32_t> indices) {
    // Binding the array brings back its index buffer, so an UploadBytes or WriteVertices must have
    // come first to attach one.
    glBindVertexArray(array.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
    uploadedIndices = indices.size();
}

void GpuMesh::Draw(std::size_t firstIndex, std::size_t indexCount) {
    // A range that runs past the uploaded indices is skipped whole, not cut short.
    if (indexCount == 0 || firstIndex + indexCount > uploadedIndices || !IsUploaded()) return;
    glBindVertexArray(array.Id());
    while (indexCount > 0) {
        // On a software device with nothing unsent, 30000 indices go as 24000 and then 6000: the
        // first 8000 triangles fill a batch, and Drew flushes and resets the count. On other
        // devices the limit is so high that the range goes in one draw.
        const std::size_t part = std::min(indexCount, 3 * static_cast<std::size_t>(Gpu::TrianglesUntilFlush()));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part), GL_UNSIGNED_INT,
                       Offset(firstIndex * sizeof(std::uint32_t)));
        Gpu::Drew(static_cast<int>(part / 3));
        firstIndex += part;
        indexCount -= part;
    }
}

}  // namespace Engine
