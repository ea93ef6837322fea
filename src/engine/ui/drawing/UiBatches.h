#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/gpu/GpuMesh.h"
#include "engine/ui/DisplayList.h"

namespace Engine {

/// Graphics merged into as few draws as leave the picture the same: one may be drawn earlier than its turn, together
/// with others of its kind, as long as it overlaps nothing that it passes. Internal to `ui`.
class UiBatches {
public:
    /// What must be the same within one draw.
    struct Look {
        std::shared_ptr<Shader> shader;
        std::shared_ptr<Texture> texture;
        std::optional<Rect> clip;
        int stencil = DisplayList::kNoStencil;
        bool depthTest = false;

        bool operator==(const Look&) const = default;
    };
    struct Item {
        const UiMesh* mesh = nullptr;
        std::uint64_t meshVersion = 0;
        Mat4 matrix;
        float opacity = 1;
        Rect bounds;  ///< In the target's pixels.
        Look look;

        bool operator==(const Item&) const = default;
    };

    UiBatches();

    /// `items` go from back to front, and their stencil indices point into `masks`. Merging and uploading are done
    /// again only when either differs from last time.
    void Draw(std::vector<Item> items, std::vector<Item> masks, const Mat4& viewProjection);
    /// Has the driver compile what drawing with each of these looks needs, while drawing nothing.
    static void WarmUp(std::span<const Look> looks, const Mat4& viewProjection);

private:
    struct Batch {
        std::vector<const Item*> members;
        Rect bounds;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;

        const Look& GetLook() const { return members.front()->look; }
        bool Overlaps(const Rect& area) const;
    };

    void Merge();
    void Upload();
    int DepthOf(int stencil) const;
    void ChangeStencil(int from, int to, const Mat4& viewProjection);
    void DrawBatch(const Batch& batch, Gpu::Stencil use, int stencilValue, const Mat4& viewProjection);
    static void DrawWith(const Look& look, Gpu::Stencil use, int stencilValue, const Mat4& viewProjection,
                         GpuMesh& mesh, std::size_t firstIndex, std::size_t indexCount);

    std::vector<Item> knownItems;
    std::vector<Item> knownMasks;
    std::vector<Batch> batches;
    std::vector<Batch> maskBatches;  ///< One for each mask.
    GpuMesh buffer;
};

}  // namespace Engine
