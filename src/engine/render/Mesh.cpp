/*
 * Builds meshes and derives their bounds and GPU copy on demand. Both are reused until Changed
 * drops the bounds and raises the version that the upload is compared with.
 */
#include "engine/render/Mesh.h"

#include "engine/render/pipeline/PackedVertex.h"

namespace Engine {

Mesh::Mesh() = default;

Mesh::Mesh(std::vector<Vertex> corners, std::vector<std::uint32_t> triangles)
    : vertices(std::move(corners)), indices(std::move(triangles)) {}

Mesh::~Mesh() = default;

std::shared_ptr<Mesh> Mesh::Box(const Vec3& size) {
    auto box = std::make_shared<Mesh>();
    for (const Vec3& normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        // Must not be parallel to the normal, or the cross product below would be zero.
        const Vec3 up = normal.y == 0 ? kUp : kForward;
        const Vec3 right = glm::cross(normal, up);
        const auto first = static_cast<std::uint32_t>(box->vertices.size());
        for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            box->vertices.push_back({(normal * 0.5f + right * (uv.x - 0.5f) + up * (uv.y - 0.5f)) * size, normal, uv});
        }
        // Faces share no corners, since each needs its own normal: 24 vertices and 36 indices in
        // all.
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) box->indices.push_back(first + corner);
    }
    return box;
}

void Mesh::Changed() {
    ++version;
    bounds.reset();
}

const Bounds& Mesh::LocalBounds() const {
    // An empty box is worked out again, so vertices added after an early query count even without
    // a call to Changed.
    if (!bounds || bounds->IsEmpty()) {
        bounds.emplace();
        for (const Vertex& vertex : vertices) bounds->Include(vertex.position);
    }
    return *bounds;
}

GpuMesh& Mesh::OnGpu() {
    if (!gpuMesh) gpuMesh = PackedVertex::NewGpuMesh();
    if (!gpuMesh->IsUploaded() || uploadedVersion != version) {
        std::vector<PackedVertex> packed(vertices.size());
        std::ranges::transform(vertices, packed.begin(), &PackedVertex::From);
        gpuMesh->Upload(packed, indices);
        uploadedVersion = version;
    }
    return *gpuMesh;
}

}  // namespace Engine
