#pragma once

#include <string_view>
#include <vector>

#include "content/props/MeshBuilder.h"
#include "engine/physics/Collider.h"

namespace Vrell::Content {

/// A kind of load. It stands on its origin; a pallet takes the forks along Z, and all else has its length there.
struct Goods {
    enum class Packing { Pallet, Bundle, Container };

    std::string_view name;
    std::string_view unit;  ///< What one of them is called.
    Packing packing;
    Engine::Vec3 size;
    void (*shape)(MeshBuilder& mesh, const Engine::Vec3& size, int variant);
};

const std::vector<Goods>& AllGoods();
const Goods& ShippingContainer();

/// One load. Machines snap it onto their claws and into its place; its looks follow more gently.
class Cargo : public Engine::Component {
public:
    Engine::Vec3 size;
    Engine::Ref<Engine::Transform> look;
    Engine::Ref<Engine::BoxCollider> grip;   ///< The trigger that a claw must touch. Off until it is to be moved.
    Engine::Ref<Engine::BoxCollider> solid;  ///< Off while it is carried.

    /// Stands it on the origin of `place`. Any `variant` will do.
    static Cargo& Add(Engine::SceneObject& place, const Goods& goods, int variant);

protected:
    void OnLateFrame() override;

private:
    Engine::Ref<Engine::Transform> lastParent;
    Engine::Vec3 lastPosition;
    Engine::Quat lastRotation;
};

}  // namespace Vrell::Content
