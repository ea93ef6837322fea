/*
 * Turns a mesh and its materials into draw list entries, one for each slot that has both triangles
 * and a material, once the whole object has passed the tests for shadows, visibility and size.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/pipeline/DrawList.h"

namespace Engine {

MeshRenderer& MeshRenderer::Add(SceneObject& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = std::move(material);
    return renderer;
}

const std::shared_ptr<Material>& MeshRenderer::MaterialOf(std::size_t slot) const {
    // Slot 2 looks at moreMaterials[1]; slot 0, a missing entry and a null one fall back to the
    // shared material.
    const bool hasOwn = slot > 0 && slot <= moreMaterials.size() && moreMaterials[slot - 1];
    return hasOwn ? moreMaterials[slot - 1] : material;
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->LocalBounds().Transformed(GetTransform().Matrix()) : Bounds();
}

void MeshRenderer::Submit(DrawList& list) {
    if (list.IsForShadows() && !castShadows) return;
    const Bounds bounds = WorldBounds();
    if (!list.Sees(bounds, drawDistance)) return;
    // A thing that would cover a pixel or two is not worth a draw.
    if (glm::length(bounds.Size()) < 2 * list.PixelSizeAt(bounds.Centre())) return;
    for (std::size_t slot = 0; slot < mesh->SlotCount(); ++slot) {
        const Material* surface = MaterialOf(slot).get();
        if (!surface || mesh->Slot(slot).count == 0) continue;
        // The upload happens here, after the tests, so a mesh that is culled costs none.
        list.Add({&mesh->OnGpu(), mesh->Slot(slot), surface, &GetTransform().Matrix(), bounds, receiveShadows});
    }
}

}  // namespace Engine
