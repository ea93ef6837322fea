/*
 * Keeps a list of merged static renderers, each with a snapshot of what its batches were built
 * from, and compares the two on every update. A renderer that no longer matches has its pieces
 * hidden and goes back to the render world to be drawn singly; new static ones are taken out of
 * the world and grouped into batches. Members share ownership of their batches, and that count
 * decides when a batch can go. Dropping has to come before merging and before the occluders are
 * gathered, since both rely on the members that remain.
 */
#include "engine/render/pipeline/StaticScenery.h"

#include <map>

namespace Engine {
namespace {

/// Whatever lies flat at the level of the ground would fill the shadow map and shade nothing.
bool IsGround(const Bounds& bounds) {
    // A slab 0.02 thick with its top at 0.1 counts as ground; with its top at 0.5 it casts a
    // shadow.
    return bounds.Size().y < 0.05f && bounds.max.y < 0.3f;
}

/// What decides whether and how a material casts a shadow: whether it is solid, and whether both sides are.
enum Shadowing : std::uint8_t { kCastsNone, kCastsOneSided, kCastsTwoSided };

Shadowing ShadowingOf(const Material* material) {
    if (!material || material->blending != Blending::Opaque || material->unlit) return kCastsNone;
    return material->doubleSided ? kCastsTwoSided : kCastsOneSided;
}

std::vector<std::uint8_t> ShadowingOfSlots(const MeshRenderer& renderer) {
    std::vector<std::uint8_t> slots;
    slots.reserve(renderer.mesh->SlotCount());
    for (std::size_t slot = 0; slot < renderer.mesh->SlotCount(); ++slot) {
        slots.push_back(ShadowingOf(renderer.MaterialOf(slot).get()));
    }
    return slots;
}

// Catches a material that was edited in place, which comparing pointers would miss. A slot that
// has lost its material counts as casting nothing.
bool HasShadowing(const MeshRenderer& renderer, std::span<const std::uint8_t> slots) {
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (ShadowingOf(renderer.MaterialOf(slot).get()) != slots[slot]) return false;
    }
    return true;
}

}  // namespace

StaticScenery::Member::Member(MeshRenderer& merged)
    : renderer(merged),
      mesh(merged.mesh),
      meshVersion(mesh->Version()),
      transformVersion(merged.GetTransform().Version()),
      material(merged.material.get()),
      moreMaterials(merged.moreMaterials),
      layer(merged.Owner().layer),
      castShadows(merged.castShadows),
      occluder(merged.occluder),
      shadowing(ShadowingOfSlots(merged)) {}

// The cheap comparisons come first; the walk over the slots is left out for renderers that cast no
// shadow, as their shadowing went into no batch.
bool StaticScenery::Member::IsUnchanged() const {
    const MeshRenderer& now = *renderer;
    return now.isStatic && now.mesh == mesh && mesh->Version() == meshVersion && now.material.get() == material &&
           now.moreMaterials == moreMaterials && now.GetTransform().Version() == transformVersion &&
           now.Owner().layer == layer && now.castShadows == castShadows && now.occluder.min == occluder.min &&
           now.occluder.max == occluder.max && (!castShadows || HasShadowing(now, shadowing));
}

void StaticScenery::Update(RenderWorld& world) {
    const bool hasLost = DropChanged(world);
    // MergeNew stands first so that it runs even when something was lost. The boxes are rebuilt
    // only when the members have changed.
    if (MergeNew(world) || hasLost) GatherOccluders();
}

bool StaticScenery::DropChanged(RenderWorld& world) {
    // Weak, so that these entries do not add to the use counts that decide below which batches are
    // dropped.
    std::vector<std::pair<std::weak_ptr<SceneryBatch>, Mesh::Range>> stale;
    const std::size_t before = members.size();
    std::erase_if(members, [&](const Member& member) {
        if (member.renderer && member.renderer->IsLive()) {
            if (member.IsUnchanged()) {
                // It is listed again if it has been switched off and on since the last frame.
                world.Remove(*member.renderer);
                return false;
            }
            // Without this, MergeNew would find it in the world and merge it again within the same
            // update. One that moves would then have its batches rebuilt every frame.
            member.renderer->isStatic = false;
            world.Add(*member.renderer);
        }
        stale.insert(stale.end(), member.pieces.begin(), member.pieces.end());
        return true;
    });
    // The erased members have released their shares by now, so a count of 1 means that only this
    // list still holds the batch. Doing this first saves hiding pieces in batches that are about
    // to go.
    std::erase_if(batches, [](const auto& batch) { return batch.use_count() == 1; });
    for (const auto& [batch, piece] : stale) {
        if (const auto surviving = batch.lock()) surviving->Hide(piece);
    }
    return members.size() < before;
}

bool StaticScenery::MergeNew(RenderWorld& world) {
    // Members from here on are new. The world's list is only read in this first loop; removal
    // waits for the second.
    const std::size_t firstNew = members.size();
    for (Drawable* drawable : world.Drawables()) {
        auto* renderer = dynamic_cast<MeshRenderer*>(drawable);
        if (renderer && renderer->isStatic && renderer->mesh) members.emplace_back(*renderer);
    }

    std::map<SceneryBatch::Kind, std::vector<SceneryBatch::Piece>> groups;
    for (std::size_t index = firstNew; index < members.size(); ++index) {
        MeshRenderer& renderer = *members[index].renderer;
        world.Remove(renderer);
        const Bounds bounds = renderer.WorldBounds();
        const Mat4& matrix = renderer.GetTransform().Matrix();
        for (std::size_t slot = 0; slot < renderer.mesh->SlotCount(); ++slot) {
            if (!renderer.MaterialOf(slot) || renderer.mesh->Slot(slot).count == 0) continue;
            const std::shared_ptr<Material>& material = renderer.MaterialOf(slot);
            // The owner is kept as an index into the members, which stays valid because none is
            // added or erased until the pieces are handed out below. The bounds are those of the
            // whole renderer, so its slots are all ground or none is.
            const SceneryBatch::Piece piece{&renderer, renderer.mesh->Slot(slot), matrix, bounds, index};
            const int layer = renderer.Owner().layer;
            groups[{material, layer, renderer.receiveShadows, false, renderer.drawDistance}].push_back(piece);
            const Shadowing shadowing = ShadowingOf(material.get());
            if (renderer.castShadows && !IsGround(bounds) && shadowing != kCastsNone) {
                // Shadows need no material, so casters of different materials can share a batch:
                // three opaque materials on one layer, otherwise alike, make three visible batches
                // and one for shadows.
                groups[{nullptr, layer, false, shadowing == kCastsTwoSided, renderer.drawDistance}].push_back(piece);
            }
        }
    }
    for (auto& [kind, pieces] : groups) {
        batches.push_back(std::make_shared<SceneryBatch>(kind, pieces));
        // The merged range is read only after the batch has been built from the pieces. Each entry
        // also holds a share of the batch, one for every piece.
        for (const auto& piece : pieces) members[piece.owner].pieces.emplace_back(batches.back(), piece.merged);
    }
    return members.size() > firstNew;
}

void StaticScenery::GatherOccluders() {
    occluders.clear();
    for (const Member& member : members) {
        if (member.occluder.IsEmpty()) continue;
        // The reference can be followed without a check, because DropChanged has just erased every
        // member whose renderer is gone.
        const MeshRenderer& renderer = *member.renderer;
        occluders.push_back(OcclusionMap::Box::Of(member.occluder, renderer.GetTransform().Matrix(), member.layer));
    }
}

void StaticScenery::Submit(DrawList& list) const {
    for (const auto& batch : batches) batch->Submit(list);
}

}  // namespace Engine
