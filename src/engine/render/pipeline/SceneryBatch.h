#pragma once

#include <memory>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/pipeline/DrawList.h"

namespace Engine {

/// Static meshes that are drawn alike, in one buffer. The buffer is cut into compact chunks, and for each view the
/// triangles of the chunks in it are gathered into one draw, or two where lamps or shadows may reach some of them and
/// not the others, which are then drawn without either.
///
/// A batch without a material draws only into the shadow map, and holds only positions. All that the shadow map needs
/// of a material is whether it is solid and whether it shows both sides, so a few such batches stand for the shadows
/// of all the scenery's materials, in a few draws.
class SceneryBatch {
public:
    /// What the pieces of a batch have in common.
    struct Kind {
        std::shared_ptr<Material> material;
        int layer = 0;
        bool receivesShadows = false;
        bool doubleSided = false;  ///< Of a batch without a material.
        float drawDistance = 0;

        auto operator<=>(const Kind&) const = default;
    };

    /// One material slot of one renderer.
    struct Piece {
        const MeshRenderer* renderer = nullptr;
        Mesh::Range source;  ///< In the renderer's mesh.
        Mat4 matrix{1};      ///< The renderer's, to the world.
        Bounds bounds;
        std::size_t owner = 0;  ///< For the caller's own use.
        Mesh::Range merged;     ///< Where the batch has put it.
    };

    /// Fills in where each piece went.
    SceneryBatch(Kind common, std::span<Piece> pieces);

    /// From now on the piece draws nothing.
    void Hide(const Mesh::Range& piece);
    /// The draws that it adds last until it is next submitted.
    void Submit(DrawList& list);

private:
    struct Chunk {
        Mesh::Range range;
        Bounds bounds;
        std::size_t shown = 0;  ///< Of its indices, those of pieces not hidden.
    };
    /// Cuts the pieces into chunks, and puts them in the order in which they are merged.
    void Divide(std::span<Piece*> pieces, std::size_t& indexCount);
    /// Writes a piece's vertices, from its lowest index on, into the world and its place in the batch: whole ones, or
    /// only their positions for a batch without a material. Its indices go into the batch's.
    void Place(const Piece& piece, std::uint32_t lowest, std::size_t firstVertex, std::span<std::byte> into);
    /// Adds the chunks that were last seen so, and returns their draw.
    DrawItem Gather(std::uint8_t seenAs);

    const Surface& Look() const;

    Kind kind;
    std::vector<Chunk> chunks;
    std::vector<std::uint32_t> indices;  ///< Of every chunk; the GPU holds those that were last in view.
    std::vector<std::uint32_t> inView;
    std::vector<std::uint8_t> seen;  ///< How each chunk was seen in the last view,
    std::vector<float> distances;    ///< and how far away it was.
    std::vector<std::pair<float, std::size_t>> order;
    std::unique_ptr<GpuMesh> mesh;
};

}  // namespace Engine
