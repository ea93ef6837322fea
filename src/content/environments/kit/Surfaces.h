#pragma once

#include <array>
#include <map>
#include <tuple>

#include "content/props/Spot.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace Vrell::Content {

/// Four corners in order round a face, either way. A triangle repeats its last.
using Face = std::array<Engine::Vec3, 4>;

/// A level rectangle about a spot.
struct Plot {
    Spot centre;
    Engine::Vec2 size;

    Face Corners() const;
    /// Metres from its edge in plan; 0 inside.
    float DistanceTo(const Engine::Vec3& point) const;
};

/// What the minimap shows, from the bottom up.
enum class MapInk { Land, Water, Building, Yard, Road };

/// Gathers the ground of an environment, face by face: what is seen, what is driven on and the minimap's plan. Faces
/// are seen from above. In a run that does not draw, only the solid ones are kept.
class Surfaces {
public:
    using Finish = std::shared_ptr<Engine::Material>;

    Surfaces();

    bool IsDrawn() const { return isDrawn; }
    void Draw(const Finish& finish, const Face& face, const std::array<Engine::Color, 4>& colors);
    void Draw(const Finish& finish, const Face& face, const Engine::Color& color);
    void Chart(MapInk ink, Face face);
    /// It may be upright.
    void MakeSolid(const Face& face);

    /// Hands everything over to new children of `parent`.
    void AddTo(Engine::SceneObject& parent);

private:
    bool isDrawn;
    Finish chartFinish;
    std::vector<Finish> finishes;
    /// By index in `finishes`, and column and row of the tile.
    std::map<std::tuple<std::size_t, int, int>, std::shared_ptr<Engine::Mesh>> tiles;
    Engine::CollisionMesh solid;
};

}  // namespace Vrell::Content
