#pragma once

#include <string_view>
#include <vector>

#include "content/props/Spot.h"
#include "engine/scene/SceneObject.h"

// What a stunt course is dressed with. None of it is solid, so a truck that leaves the road always reaches the water.
namespace Vrell::Content {

/// Something to look at, afloat or on an island of its own.
struct Sight {
    std::string_view name;
    Engine::Vec2 size;  ///< The water that it takes, across and along.
    /// Builds it about the origin of `place`, which is on the waterline.
    void (*build)(Engine::SceneObject& place, int variant) = nullptr;

    /// On the water under the spot.
    void Add(Engine::SceneObject& parent, const Spot& spot, int variant) const;
};

const std::vector<Sight>& Sights();

/// A ring of fire to jump through, above the spot.
void AddFireRing(Engine::SceneObject& parent, const Spot& spot);
/// A glowing rib over a road of that width. Ribs with successive numbers make a rainbow.
void AddTunnelRib(Engine::SceneObject& parent, const Spot& spot, float width, int number);

}  // namespace Vrell::Content
