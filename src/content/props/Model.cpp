/*
 * Turns model recipes into static renderers and colliders. Show and ShowOnce both go through Make,
 * which runs a recipe on a fresh builder; Show keeps the result in a shared table under the
 * model's name, while ShowOnce builds anew at each call. Both return before any mesh is made if
 * the renderer has not started, whereas the colliders from Place and AddSolid are added either
 * way.
 */
#include "content/props/Model.h"

#include <unordered_map>

#include "engine/core/Service.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

constexpr float kDetailDistance = 170;

struct Meshes {
    Prop shape;
    Prop detail;
};
struct KnownModels {
    std::unordered_map<std::string, Meshes> byName;
};

Prop Make(const Model::Shape& shape) {
    if (!shape) return {};
    MeshBuilder builder;
    shape(builder);
    return builder.ToProp();
}

}  // namespace

void Show(SceneObject& parent, const Model& model, const Spot& spot, float scale) {
    if (!Renderer::IsStarted()) return;
    // The name alone is the key, so the first recipe shown under a name supplies the meshes for
    // later ones; anything that changes a mesh has to change the name too.
    const auto [known, isNew] = Service<KnownModels>().byName.try_emplace(model.name);
    if (isNew) known->second = {Make(model.shape), Make(model.detail)};

    const auto add = [&](const Prop& prop, float drawDistance) -> MeshRenderer* {
        if (!prop.mesh) return nullptr;
        MeshRenderer& renderer = prop.AddTo(parent, model.name, spot.position, spot.Rotation());
        renderer.GetTransform().SetLocalScale(Vec3(scale));
        renderer.Owner().layer = Layers::kHiddenFromMinimap;
        renderer.isStatic = true;
        renderer.drawDistance = drawDistance;
        return &renderer;
    };
    if (MeshRenderer* shape = add(known->second.shape, 0)) shape->occluder = model.occluder;
    add(known->second.detail, kDetailDistance);
}

void ShowOnce(SceneObject& parent, const Model::Shape& shape, int layer) {
    if (!Renderer::IsStarted()) return;
    MeshRenderer& renderer = Make(shape).AddTo(parent, "Shape");
    renderer.Owner().layer = layer;
    renderer.isStatic = true;
}

SceneObject& Place(SceneObject& parent, const Model& model, const Spot& spot) {
    SceneObject& object = parent.AddChild(model.name, spot.position, spot.Rotation());
    if (model.solid == Model::Solid::Round) {
        object.AddComponent<CapsuleCollider>([&](CapsuleCollider& capsule) {
            capsule.radius = std::max(model.size.x, model.size.z) / 2;
            capsule.height = model.size.y;
            capsule.center = kUp * model.size.y / 2.0f;
        });
    } else {
        AddSolid(object, {}, model.size);
    }
    // The child already stands at the spot, so Show gets its defaults; passing the spot again
    // would apply it twice.
    Show(object, model);
    return object;
}

void AddSolid(SceneObject& object, const Vec3& foot, const Vec3& size) {
    object.AddComponent<BoxCollider>([&](BoxCollider& box) {
        box.center = foot + kUp * size.y / 2.0f;
        box.size = size;
    });
}

}  // namespace Vrell::Content
