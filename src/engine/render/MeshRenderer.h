#pragma once

#include <memory>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

/// Shows a mesh at its object's place. Any field may change at any time.
class MeshRenderer : public Drawable {
public:
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;  ///< For the mesh's slot 0, and for any slot that has none below.
    std::vector<std::shared_ptr<Material>> moreMaterials;  ///< For slots 1 and up.

    /// Scenery that is expected to stay as it is, and is merged with its neighbours of the same material into one
    /// draw. Should it move or change after all, this is cleared and it is drawn by itself.
    bool isStatic = false;
    bool castShadows = true;  ///< Only opaque, lit materials do. Switch it off for flat ground.
    bool receiveShadows = true;
    float drawDistance = 0;  ///< Metres from the camera beyond which it may be left out; 0 for no limit.
    /// A box in the object's own space that the mesh fills solid, such as the walls of a building: what lies wholly
    /// behind it is left out of the frame. Only static renderers have one; it is empty for none.
    Bounds occluder;

    /// Adds a renderer to the object.
    static MeshRenderer& Add(SceneObject& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

    const std::shared_ptr<Material>& MaterialOf(std::size_t slot) const;
    Bounds WorldBounds() const;

    void Submit(DrawList& list) override;
};

}  // namespace Engine
