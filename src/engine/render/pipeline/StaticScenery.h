#pragma once

#include <memory>
#include <vector>

#include "engine/render/pipeline/OcclusionMap.h"
#include "engine/render/pipeline/RenderWorld.h"
#include "engine/render/pipeline/SceneryBatch.h"

namespace Engine {

/// Takes static renderers out of the render world and draws them in batches, for as long as they stay as they were.
class StaticScenery {
public:
    /// Once before each drawn frame: lets go of what has changed or gone, and merges what is new.
    void Update(RenderWorld& world);
    void Submit(DrawList& list) const;
    /// Those of the merged renderers, in the world.
    std::span<const OcclusionMap::Box> Occluders() const { return occluders; }

private:
    /// A merged renderer, and what it was like when it was merged.
    struct Member {
        Ref<MeshRenderer> renderer;
        std::shared_ptr<Mesh> mesh;
        std::uint32_t meshVersion = 0;
        std::uint32_t transformVersion = 0;
        const Material* material = nullptr;
        std::vector<std::shared_ptr<Material>> moreMaterials;
        int layer = 0;
        bool castShadows = false;
        Bounds occluder;
        std::vector<std::uint8_t> shadowing;  ///< `Shadowing` of each material slot: it may change in place.
        std::vector<std::pair<std::shared_ptr<SceneryBatch>, Mesh::Range>> pieces;

        explicit Member(MeshRenderer& merged);
        bool IsUnchanged() const;
    };

    /// Whether any member has gone.
    bool DropChanged(RenderWorld& world);
    /// Whether any has come.
    bool MergeNew(RenderWorld& world);
    void GatherOccluders();

    std::vector<Member> members;
    std::vector<OcclusionMap::Box> occluders;
    std::vector<std::shared_ptr<SceneryBatch>> batches;  ///< Each goes when its last member does.
};

}  // namespace Engine
