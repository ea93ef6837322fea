#include "engine/render/pipeline/SceneryBatch.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace Engine {
namespace {

/// A chunk is divided while its triangles times its width in metres exceed this, or while it is wider than the widest:
/// dense detail gets small chunks, and all are small enough to hide behind a building.
constexpr float kChunkWeight = 60'000;
constexpr float kWidestChunk = 40;

/// Chunks within this distance are not joined with those beyond, which need neither shadows nor lamps.
constexpr float kNearDistance = 60;

enum Seen : std::uint8_t { kUnseen, kNear, kFar };

}  // namespace

SceneryBatch::SceneryBatch(Kind common, std::span<Piece> pieces) : kind(std::move(common)) {
    Geometry geometry;
    Divide(pieces, geometry);
    indices = std::move(geometry.indices);
    seen.resize(chunks.size());
    distances.resize(chunks.size());
    if (kind.material) {
        mesh = PackedVertex::NewGpuMesh();
        mesh->Upload(geometry.vertices, {});
        return;
    }
    mesh = std::make_unique<GpuMesh>(sizeof(Vec3), std::vector<VertexAttribute>{{3, 0}});
    std::vector<Vec3> positions;
    positions.reserve(geometry.vertices.size());
    for (const PackedVertex& vertex : geometry.vertices) positions.push_back(vertex.position);
    mesh->Upload(positions, {});
}

void SceneryBatch::Hide(const Mesh::Range& piece) {
    std::fill_n(indices.begin() + static_cast<std::ptrdiff_t>(piece.first), piece.count, 0);
    // Chunks lie in the order of their indices, and a piece within one.
    const auto after =
        std::ranges::upper_bound(chunks, piece.first, {}, [](const Chunk& chunk) { return chunk.range.first; });
    if (after != chunks.begin()) std::prev(after)->shown -= std::min(piece.count, std::prev(after)->shown);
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
    const float width = centres.Size()[axis];
    if (pieces.size() == 1 ||
        (static_cast<float>(chunk.range.count) / 3 * width <= kChunkWeight && width <= kWidestChunk)) {
        for (Piece& piece : pieces) Append(piece, geometry);
        chunk.shown = chunk.range.count;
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

void SceneryBatch::Submit(DrawList& list) {
    const bool castsOnly = !kind.material;
    if (!list.Shows(kind.layer) || list.IsForShadows() != castsOnly) return;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        const Chunk& chunk = chunks[i];
        if (chunk.shown == 0 || !list.Sees(chunk.bounds, kind.drawDistance)) {
            seen[i] = kUnseen;
        } else {
            distances[i] = list.DistanceTo(chunk.bounds);
            seen[i] = list.IsForShadows() || distances[i] < kNearDistance ? kNear : kFar;
        }
    }
    inView.clear();
    const DrawItem near = Gather(kNear);
    const DrawItem far = Gather(kFar);
    if (inView.empty()) return;
    mesh->UploadIndices(inView);
    for (const DrawItem& item : {near, far}) {
        if (item.range.count > 0) list.Add(item);
    }
}

DrawItem SceneryBatch::Gather(std::uint8_t seenAs) {
    DrawItem item{
        .mesh = mesh.get(), .range = {inView.size(), 0}, .surface = &Look(), .receivesShadows = kind.receivesShadows};
    order.clear();
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        if (seen[i] == seenAs) order.emplace_back(distances[i], i);
    }
    // Near to far, so that what is hidden behind nearer chunks is not shaded.
    std::ranges::sort(order);
    for (const auto& [distance, i] : order) {
        const auto from = indices.begin() + static_cast<std::ptrdiff_t>(chunks[i].range.first);
        inView.insert(inView.end(), from, from + static_cast<std::ptrdiff_t>(chunks[i].range.count));
        item.bounds.Include(chunks[i].bounds);
    }
    item.range.count = inView.size() - item.range.first;
    return item;
}

}  // namespace Engine
