#pragma once

#include "content/environments/kit/Paving.h"
#include "content/props/Model.h"
#include "engine/core/Random.h"

namespace Vrell::Content {

/// The light of an environment by day.
struct Daylight {
    Engine::Vec2 sunAngles{48, 35};  ///< How far it shines downwards, and towards which heading.
    Engine::Color sun = Engine::kWhite;
    Engine::Color zenith = Engine::Color::Hex(0x3A7BD5);
    Engine::Color horizon = Engine::Color::Hex(0xC4DDF0);
    float cloudCover = 0.45f;
    float ambient = 1.3f;
    float fogEnd = 2500;
};

/// An environment under construction. It begins as land, water, roads and yards within walls; scenery is then set out
/// on it, each piece only where there is still room. The same scenery is solid whether or not the run draws.
class Site {
public:
    static constexpr float kLampOffset = 10.2f;  ///< From the centre line of a road.

    /// Gives a model for a random number.
    using Choice = std::function<Model(int variant)>;
    /// Says how likely a point is to be used, in 0..1.
    using Density = std::function<float(const Engine::Vec3&)>;

    /// `plots` are levelled and kept free, like the map's yards.
    Site(const RoadMap& roads, const Landform& landform, const RoadStyle& style, const Daylight& daylight,
         const std::vector<Plot>& plots = {});

    const RoadMap& Map() const { return map; }
    Engine::SceneObject& Root() { return root; }
    Surfaces& Ground() { return surfaces; }
    /// A random number for a `Choice`.
    int Roll() { return random.Range(0, 1 << 20); }

    /// Exactly there, whatever else is.
    void Put(const Model& model, const Spot& spot, float scale = 1);
    /// On the land, unless that is taken, wet or too steep.
    bool TryPut(const Model& model, const Spot& spot, float scale = 1);
    /// On the land as near as there is room.
    void PutNear(const Model& model, const Spot& spot);
    /// Keeps it free, and answers whether it was.
    bool Claim(const Plot& plot);

    /// Tries that many places within the plot, at any angle and in various sizes.
    void Scatter(const Plot& area, int tries, const Choice& choose, const Density& density = {});
    /// The same all over the land.
    void Scatter(int tries, const Choice& choose, const Density& density = {});
    /// Side by side along the line, with their fronts on it and facing its left.
    void Terrace(const Points& line, float gap, const Choice& choose, const Density& density = {});
    /// The same on both sides of every road, that far back from the verge.
    void TerraceRoads(float setBack, float gap, const Choice& choose, const Density& density = {});
    /// The same round the back and sides of a plot.
    void Surround(const Plot& plot, float setBack, float gap, const Choice& choose);
    /// Calls `visit` for evenly spaced spots on both sides of every road, which face it.
    void AlongRoads(float offset, float spacing, const std::function<void(const Spot&)>& visit) const;

    void Fence(const Engine::Vec3& from, const Engine::Vec3& to);
    /// With a gate, a name board and floodlights.
    void Enclose(const Yard& yard, bool openAtBack = false);
    /// At the corners of every junction.
    void LightJunctions();
    /// With its pool of light at night.
    void PutStreetLamp(const Spot& spot);
    void PutFloodlight(const Spot& spot);
    /// Two rows of marked spaces, most of them taken. It needs a level plot of about 16 m from front to back.
    void TryCarPark(const Plot& plot);

    /// Call this last.
    void Finish();

private:
    /// Calls `visit` for the cells of `taken` whose middles lie in the plot.
    template <class Visit>
    void EachCell(const Plot& plot, const Visit& visit);
    void Reserve(const Plot& plot);
    bool IsFree(const Plot& plot);
    void ReserveRoads();
    void AddLight(const Daylight& daylight, const Engine::Color& ground);
    void AddLimits();
    void LightGround(const Spot& centre, float radius);

    const RoadMap& map;
    Engine::SceneObject& root;
    Terrain terrain;
    Surfaces surfaces;
    Engine::Random random{1};
    int cellsAcross;
    std::vector<bool> taken;
};

/// 1 within `radius` of any of the named junctions, and 0 elsewhere.
Site::Density Near(const RoadMap& map, const std::vector<std::string>& junctions, float radius);

}  // namespace Vrell::Content
