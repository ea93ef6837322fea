#pragma once

#include <functional>
#include <string>

#include "content/props/MeshBuilder.h"
#include "content/props/Spot.h"
#include "game/utility/Layers.h"

namespace Vrell::Content {

/// A recipe for a piece of scenery, which stands on its origin and faces +Z. Its meshes are made once for each name,
/// and only in a run that draws.
struct Model {
    using Shape = std::function<void(MeshBuilder&)>;
    /// A post is set into the ground's own mesh; a round solid is an upright capsule, which a bumper glances off.
    enum class Solid { None, Box, Post, Round };

    std::string name;
    Engine::Vec3 size;  ///< The room that it takes, and its collider if that is a box.
    Solid solid = Solid::Box;
    Shape shape;
    Shape detail;         ///< Added from close by. Either may be missing.
    float uneven = 1.5f;  ///< How much the ground under it may rise and fall, in metres.
    /// A box that its shape fills solid all through, such as the walls of a building, if there is one. A camera does
    /// not draw what it hides.
    Engine::Bounds occluder;
};

/// Shows the model as static scenery that the minimap leaves out. Does nothing in a run that does not draw.
void Show(Engine::SceneObject& parent, const Model& model, const Spot& spot = {}, float scale = 1);
/// The same for a shape that is not met again.
void ShowOnce(Engine::SceneObject& parent, const Model::Shape& shape, int layer = Layers::kHiddenFromMinimap);
/// A new child that shows the model and has a collider of its size: a capsule if it is round, else a box.
Engine::SceneObject& Place(Engine::SceneObject& parent, const Model& model, const Spot& spot);
/// A box collider that stands on `foot`.
void AddSolid(Engine::SceneObject& object, const Engine::Vec3& foot, const Engine::Vec3& size);

/// The element for a variant, which may be any number.
template <class List>
const auto& Variant(const List& list, int variant) {
    return list[static_cast<std::size_t>(std::abs(variant)) % std::size(list)];
}

}  // namespace Vrell::Content
