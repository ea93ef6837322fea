#include "engine/render/pipeline/SceneryBatch.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace Engine {
namespace {

/// A chunk is divided while its triangles times its width in metres exceed this. Dense detail thus gets small chunks,
/// and sparse scenery, which is cheap to draw unseen, wide ones.
constexpr float kChunkWeight = 60'000;

/// Chunks within this distance are not joined with those beyond, which need neither shadows nor lamps.
constexpr float kNearDistance = 60;

}  // namespace

SceneryBatch::SceneryBatch(Kind common, std::span<Piece> pieces) : kind(std::move(common)) {
    Geometry geometry;
    Divide(pieces, geometry);
    if (kind.material) {
        mesh = PackedVertex::NewGpuMesh();
        mesh->Upload(geometry.vertices, geometry.indices);
        return;
    }
    mesh = std::make_unique<GpuMesh>(sizeof(Vec3), std::vector<VertexAttribute>{{3, 0}});
    std::vector<Vec3> positions;
    positions.reserve(geometry.vertices.size());
    for (const PackedVertex& vertex : geometry.vertices) positions.push_back(vertex.position);
    mesh->Upload(positions, geometry.indices);
}

const Surface& SceneryBatch::Look() const {
    static const Surface kOneSided;
    static const Surface kTwoSided{.doubleSided = true};
    if (kind.material) return *kind.material;
    return kind.doubleSided ? kTwoSided : kOneSided;
}

void SceneryBatch::Divide(std::span<Piece> pieces, Geometry& geometry) {
    Chunk chunk{.range = {geometry.indices.size(), 0}};
    Bounds centres;
    for (const Piece& piece : pieces) {
        chunk.range.count += piece.source.count;
        chunk.bounds.Include(piece.bounds);
        centres.Include(piece.bounds.Centre());
    }
    const int axis = centres.Size().x > centres.Size().z ? 0 : 2;
    if (pieces.size() == 1 || static_cast<float>(chunk.range.count) / 3 * centres.Size()[axis] <= kChunkWeight) {
        for (Piece& piece : pieces) Append(piece, geometry);
        chunks.push_back(chunk);
        return;
    }
    std::ranges::stable_sort(pieces, {}, [axis](const Piece& piece) { return piece.bounds.Centre()[axis]; });
    Divide(pieces.first(pieces.size() / 2), geometry);
    Divide(pieces.subspan(pieces.size() / 2), geometry);
}

void SceneryBatch::Append(Piece& piece, Geometry& geometry) {
    const Mesh& source = *piece.renderer->mesh;
    const Mat4& matrix = piece.renderer->GetTransform().Matrix();
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(matrix));
    const auto indices = std::span(source.indices).subspan(piece.source.first, piece.source.count);
    const auto [lowest, highest] = std::ranges::minmax(indices);

    const auto shift = static_cast<std::uint32_t>(geometry.vertices.size()) - lowest;
    for (std::size_t i = lowest; i <= highest; ++i) {
        Vertex vertex = source.vertices.at(i);
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = Normalized(normalMatrix * vertex.normal);
        geometry.vertices.push_back(PackedVertex::From(vertex));
    }
    piece.merged = {geometry.indices.size(), indices.size()};
    for (const std::uint32_t index : indices) geometry.indices.push_back(index + shift);
    const bool mirrored = glm::determinant(normalMatrix) < 0;
    if (mirrored) std::reverse(geometry.indices.end() - std::ssize(indices), geometry.indices.end());
}

void SceneryBatch::Submit(DrawList& list) const {
    const bool castsOnly = !kind.material;
    if (!list.Shows(kind.layer) || list.IsForShadows() != castsOnly) return;
    DrawItem run{.mesh = mesh.get(), .surface = &Look(), .receivesShadows = kind.receivesShadows};
    bool runIsNear = false;
    for (const Chunk& chunk : chunks) {
        if (!list.Sees(chunk.bounds, kind.drawDistance)) continue;
        const bool isNear = list.IsForShadows() || list.DistanceTo(chunk.bounds) < kNearDistance;
        if (isNear != runIsNear || chunk.range.first != run.range.first + run.range.count) {
            if (run.range.count > 0) list.Add(run);
            run.range = {chunk.range.first, 0};
            run.bounds = {};
            runIsNear = isNear;
        }
        run.range.count += chunk.range.count;
        run.bounds.Include(chunk.bounds);
    }
    if (run.range.count > 0) list.Add(run);
}

}  // namespace Engine
