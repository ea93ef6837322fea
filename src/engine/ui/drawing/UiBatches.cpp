/*
 * Draws a list of graphics in few draw calls while keeping their painting order. Draw compares the
 * new items and masks with those of the last call; only when they differ does it merge them into
 * batches and upload one buffer with all vertices. It then walks through the batches, and between
 * batches under different masks it redraws the masks to raise or lower the stencil. Batches hold
 * pointers into the kept lists, so those lists must not change without a new merge and upload.
 */
#include "engine/ui/drawing/UiBatches.h"

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// A mask lets through only pixels where its own alpha is at least this.
constexpr float kMaskCutoff = 0.5f;

// Opacity belongs to the item and not to its mesh, so it is added to each vertex on upload.
struct DrawnVertex {
    UiVertex vertex;
    float opacity;
};

std::vector<VertexAttribute> Attributes() {
    // The order matters: shaders find an attribute by its position here, from 0 for the position
    // to 8 for the opacity.
    return {{3, offsetof(UiVertex, position)},  {4, offsetof(UiVertex, color), VertexAttribute::Type::UnsignedByte},
            {4, offsetof(UiVertex, uv0)},       {4, offsetof(UiVertex, uv1)},
            {4, offsetof(UiVertex, uv2)},       {4, offsetof(UiVertex, uv3)},
            {3, offsetof(UiVertex, normal)},    {4, offsetof(UiVertex, tangent)},
            {1, offsetof(DrawnVertex, opacity)}};
}

std::optional<Gpu::Area> ScissorFor(const std::optional<Rect>& clip) {
    if (!clip) return std::nullopt;
    const glm::ivec2 corner = glm::round(clip->min);
    // Rounds both corners and not the size, so that clips sharing an edge still meet. From 10.4 to
    // 20.6 becomes 10 to 21, a width of 11.
    return Gpu::Area{corner, glm::ivec2(glm::round(clip->max)) - corner};
}

}  // namespace

UiBatches::UiBatches() : buffer(sizeof(DrawnVertex), Attributes()) {}

bool UiBatches::Batch::Overlaps(const Rect& area) const {
    // The common bounds are a quick first test. They can span gaps between members, so a hit is
    // confirmed against each one.
    return bounds.Overlaps(area) &&
           std::ranges::any_of(members, [&](const Item* member) { return member->bounds.Overlaps(area); });
}

void UiBatches::Draw(std::vector<Item> items, std::vector<Item> masks, const Mat4& viewProjection) {
    if (items.empty()) return;
    if (items != knownItems || masks != knownMasks) {
        // Stored before merging, because the batches will point to the elements of these two
        // lists.
        knownItems = std::move(items);
        knownMasks = std::move(masks);
        Merge();
        Upload();
    }

    int stencil = DisplayList::kNoStencil;
    for (const Batch& batch : batches) {
        const int wanted = batch.GetLook().stencil;
        // The exchange passes on the old mask and stores the new one, so the depth below is
        // already that of this batch.
        ChangeStencil(std::exchange(stencil, wanted), wanted, viewProjection);
        const int depth = DepthOf(stencil);
        DrawBatch(batch, depth > 0 ? Gpu::Stencil::Test : Gpu::Stencil::Ignore, depth, viewProjection);
    }
    // Leaves the masks that are still entered, which takes the stencil counts back down for
    // whatever is drawn next.
    ChangeStencil(stencil, DisplayList::kNoStencil, viewProjection);
    Gpu::SetScissor(std::nullopt);
}

void UiBatches::Merge() {
    batches.clear();
    for (const Item& item : knownItems) {
        Batch* earliest = nullptr;
        // Searches from the topmost batch down for the lowest one with the same look. An
        // overlapped batch ends the search, since the item must be painted after it, but may still
        // take the item itself because its look is compared first. With batches A and B, an item
        // that looks like A joins it if it misses B; if it touches B, it starts a third batch.
        for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
            if (batch->GetLook() == item.look) earliest = &*batch;
            if (batch->Overlaps(item.bounds)) break;
        }
        Batch& batch = earliest ? *earliest : batches.emplace_back(Batch{.bounds = item.bounds});
        batch.members.push_back(&item);
        batch.bounds = batch.bounds.Union(item.bounds);
    }
    maskBatches.clear();
    // One batch for each mask, in the same order, so a stencil number finds both the mask and its
    // batch.
    for (const Item& mask : knownMasks) maskBatches.push_back({.members = {&mask}});
}

void UiBatches::Upload() {
    std::vector<DrawnVertex> vertices;
    std::vector<std::uint32_t> indices;
    const auto append = [&](Batch& batch) {
        batch.firstIndex = indices.size();
        for (const Item* item : batch.members) {
            const auto first = static_cast<std::uint32_t>(vertices.size());
            // Indices count from the start of their own mesh, so they are shifted by the vertices
            // already in the buffer.
            for (const std::uint32_t index : item->mesh->indices) indices.push_back(first + index);
            for (const UiVertex& vertex : item->mesh->vertices) {
                vertices.push_back({vertex, item->opacity});
                // Moved out of the graphic's space here, so that graphics with different matrices
                // can share one draw call.
                vertices.back().vertex.position = item->matrix * Vec4(vertex.position, 1);
            }
        }
        batch.indexCount = indices.size() - batch.firstIndex;
    };
    std::ranges::for_each(batches, append);
    std::ranges::for_each(maskBatches, append);
    buffer.Upload(vertices, indices);
}

int UiBatches::DepthOf(int stencil) const {
    // No mask gives 0, an outermost mask 1, a mask inside that one 2.
    return stencil == DisplayList::kNoStencil ? 0 : DepthOf(knownMasks[stencil].look.stencil) + 1;
}

/// The stencil counts how many of the nested masks cover a pixel: leave some, then enter others.
void UiBatches::ChangeStencil(int from, int to, const Mat4& viewProjection) {
    if (from == to) return;
    // With masks 1 and 2 both inside 0, going from 1 to 2 first leaves 1, at depth 2, and then
    // enters 2 from depth 1; mask 0 stays. At equal depths the old mask is left first. Having no
    // mask has depth 0, less than any mask, so kNoStencil is never used as an index here.
    if (DepthOf(from) >= DepthOf(to)) {
        DrawBatch(maskBatches[from], Gpu::Stencil::Decrement, DepthOf(from), viewProjection);
        ChangeStencil(knownMasks[from].look.stencil, to, viewProjection);
    } else {
        ChangeStencil(from, knownMasks[to].look.stencil, viewProjection);
        DrawBatch(maskBatches[to], Gpu::Stencil::Increment, DepthOf(to) - 1, viewProjection);
    }
}

void UiBatches::WarmUp(std::span<const Look> looks, const Mat4& viewProjection) {
    if (looks.empty()) return;
    GpuMesh point(sizeof(DrawnVertex), Attributes());
    // A triangle with all corners on one vertex covers no pixels, yet goes through the full draw
    // with the look's shader and texture.
    point.Upload(std::vector<DrawnVertex>(1), std::vector<std::uint32_t>{0, 0, 0});
    for (const Look& look : looks) DrawWith(look, Gpu::Stencil::Ignore, 0, viewProjection, point, 0, 3);
    Gpu::SetScissor(std::nullopt);
}

void UiBatches::DrawBatch(const Batch& batch, Gpu::Stencil use, int stencilValue, const Mat4& viewProjection) {
    DrawWith(batch.GetLook(), use, stencilValue, viewProjection, buffer, batch.firstIndex, batch.indexCount);
}

void UiBatches::DrawWith(const Look& look, Gpu::Stencil use, int stencilValue, const Mat4& viewProjection,
                         GpuMesh& mesh, std::size_t firstIndex, std::size_t indexCount) {
    // A shader that cannot be used skips the draw before any state is changed.
    if (!look.shader->Use()) return;
    // Masks write no colour, only the stencil, and they alone get the alpha cutoff.
    const bool isMask = use == Gpu::Stencil::Increment || use == Gpu::Stencil::Decrement;
    Gpu::SetState({.blend = Gpu::Blend::Premultiplied,
                   .depthTest = look.depthTest,
                   .colorWrite = !isMask,
                   .stencil = use,
                   .stencilValue = stencilValue});
    Gpu::SetScissor(ScissorFor(look.clip));
    (look.texture ? look.texture : Texture::White())->Bind();
    look.shader->Set("uViewProjection", viewProjection);
    look.shader->Set("uTexture", 0);
    look.shader->Set("uAlphaCutoff", isMask ? kMaskCutoff : 0.0f);
    mesh.Draw(firstIndex, indexCount);
}

}  // namespace Engine
