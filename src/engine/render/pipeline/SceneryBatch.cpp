#include "engine/render/pipeline/SceneryBatch.h"

#include <cstring>
#include <functional>
#include <numeric>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/Parallel.h"

namespace Engine {
namespace {

/// A chunk is divided while its triangles times its width in metres exceed this, or while it is wider than the widest:
/// dense detail gets small chunks, and all are small enough to hide behind a building.
constexpr float kChunkWeight = 60'000;
constexpr float kWidestChunk = 40;

/// Chunks that lamps or shadows may reach are not joined with the others, which need neither.
enum Seen : std::uint8_t { kUnseen, kLit, kUnlit };

/// Works on the pieces a few dozen at a time, on several threads.
void InBlocks(std::size_t count, const std::function<void(std::size_t)>& work) {
    constexpr std::size_t kAtATime = 64;
    ForEachAtOnce((count + kAtATime - 1) / kAtATime, [&](std::size_t block) {
        for (std::size_t i = block * kAtATime; i < std::min(count, (block + 1) * kAtATime); ++i) work(i);
    });
}

}  // namespace

SceneryBatch::SceneryBatch(Kind common, std::span<Piece> pieces) : kind(std::move(common)) {
    std::vector<Piece*> order;
    order.reserve(pieces.size());
    for (Piece& piece : pieces) order.push_back(&piece);
    std::size_t indexCount = 0;
    Divide(order, indexCount);
    // Each piece's vertices follow those of the pieces before it, so all can be placed at once, each by itself.
    std::vector<std::uint32_t> lowest(order.size());
    std::vector<std::size_t> firstVertex(order.size() + 1);
    InBlocks(order.size(), [&](std::size_t i) {
        const Piece& piece = *order[i];
        const auto [low, high] = std::ranges::minmax(
            std::span(piece.renderer->mesh->indices).subspan(piece.source.first, piece.source.count));
        lowest[i] = low;
        firstVertex[i + 1] = high - low + 1;
    });
    std::partial_sum(firstVertex.begin(), firstVertex.end(), firstVertex.begin());
    indices.resize(indexCount);
    seen.resize(chunks.size());
    distances.resize(chunks.size());
    const std::size_t vertexBytes = kind.material ? sizeof(PackedVertex) : sizeof(PackedPosition);
    mesh = kind.material ? PackedVertex::NewGpuMesh()
                         : std::make_unique<GpuMesh>(sizeof(PackedPosition), std::vector<VertexAttribute>{{3, 0}});
    mesh->WriteVertices(firstVertex.back() * vertexBytes, [&](std::span<std::byte> into) {
        InBlocks(order.size(), [&](std::size_t i) {
            const std::size_t count = firstVertex[i + 1] - firstVertex[i];
            Place(*order[i], lowest[i], firstVertex[i],
                  into.subspan(firstVertex[i] * vertexBytes, count * vertexBytes));
        });
    });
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

void SceneryBatch::Divide(std::span<Piece*> pieces, std::size_t& indexCount) {
    Chunk chunk{.range = {indexCount, 0}};
    Bounds centres;
    for (const Piece* piece : pieces) {
        chunk.range.count += piece->source.count;
        chunk.bounds.Include(piece->bounds);
        centres.Include(piece->bounds.Centre());
    }
    const int axis = centres.Size().x > centres.Size().z ? 0 : 2;
    const float width = centres.Size()[axis];
    if (pieces.size() == 1 ||
        (static_cast<float>(chunk.range.count) / 3 * width <= kChunkWeight && width <= kWidestChunk)) {
        // A chunk's pieces stay where they are from here on.
        for (Piece* piece : pieces) {
            piece->merged = {indexCount, piece->source.count};
            indexCount += piece->source.count;
        }
        chunk.shown = chunk.range.count;
        chunks.push_back(chunk);
        return;
    }
    std::ranges::stable_sort(pieces, {}, [axis](const Piece* piece) { return piece->bounds.Centre()[axis]; });
    Divide(pieces.first(pieces.size() / 2), indexCount);
    Divide(pieces.subspan(pieces.size() / 2), indexCount);
}

void SceneryBatch::Place(const Piece& piece, std::uint32_t lowest, std::size_t firstVertex, std::span<std::byte> into) {
    const Mesh& source = *piece.renderer->mesh;
    const Mat4& matrix = piece.matrix;
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(matrix));
    if (kind.material) {
        for (std::size_t i = 0; i < into.size() / sizeof(PackedVertex); ++i) {
            Vertex vertex = source.vertices.at(lowest + i);
            vertex.position = matrix * Vec4(vertex.position, 1);
            vertex.normal = Normalized(normalMatrix * vertex.normal);
            const PackedVertex packed = PackedVertex::From(vertex);
            std::memcpy(into.data() + i * sizeof(packed), &packed, sizeof(packed));
        }
    } else {
        for (std::size_t i = 0; i < into.size() / sizeof(PackedPosition); ++i) {
            const PackedPosition position = Pack(matrix * Vec4(source.vertices.at(lowest + i).position, 1));
            std::memcpy(into.data() + i * sizeof(position), &position, sizeof(position));
        }
    }
    const auto from = std::span(source.indices).subspan(piece.source.first, piece.source.count);
    const auto to = std::span(indices).subspan(piece.merged.first, piece.merged.count);
    const auto shift = static_cast<std::uint32_t>(firstVertex) - lowest;
    for (std::size_t i = 0; i < from.size(); ++i) to[i] = from[i] + shift;
    if (glm::determinant(normalMatrix) < 0) std::ranges::reverse(to);  // Mirrored: the other way round.
}

void SceneryBatch::Submit(DrawList& list) {
    const bool castsOnly = !kind.material;
    if (!list.Shows(kind.layer) || list.IsForShadows() != castsOnly) return;
    // What is seen through blends in order, so it stays one draw.
    const bool isSeeThrough = Look().blending != Blending::Opaque;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        const Chunk& chunk = chunks[i];
        if (chunk.shown == 0 || !list.Sees(chunk.bounds, kind.drawDistance)) {
            seen[i] = kUnseen;
        } else {
            distances[i] = list.DistanceTo(chunk.bounds);
            const bool isLit = isSeeThrough || list.LampsReach(chunk.bounds) ||
                               (kind.receivesShadows && list.ShadowsReach(chunk.bounds));
            seen[i] = isLit ? kLit : kUnlit;
        }
    }
    inView.clear();
    const DrawItem lit = Gather(kLit);
    DrawItem unlit = Gather(kUnlit);
    unlit.outOfLight = true;
    if (inView.empty()) return;
    mesh->UploadIndices(inView);
    for (const DrawItem& item : {lit, unlit}) {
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
    // Solid chunks near to far, so that what is hidden behind nearer chunks is not shaded; the others far to near.
    if (Look().blending == Blending::Opaque) {
        std::ranges::sort(order);
    } else {
        std::ranges::sort(order, std::greater<>());
    }
    for (const auto& [distance, i] : order) {
        const auto from = indices.begin() + static_cast<std::ptrdiff_t>(chunks[i].range.first);
        inView.insert(inView.end(), from, from + static_cast<std::ptrdiff_t>(chunks[i].range.count));
        item.bounds.Include(chunks[i].bounds);
    }
    item.range.count = inView.size() - item.range.first;
    return item;
}

}  // namespace Engine
