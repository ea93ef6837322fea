#pragma once

#include <functional>

#include "content/environments/RoadMap.h"
#include "content/environments/kit/Surfaces.h"

namespace Vrell::Content {

/// A value for each (x, z).
using Field = std::function<float(const Engine::Vec2&)>;

/// Fields of the metres from deep water, negative within it.
Field River(const Outline& course, float width);
Field Lake(const Engine::Vec2& centre, float radius);
Field Either(const Field& first, const Field& second);

/// The lie of the land, and its colours.
struct Landform {
    int cells = 112;    ///< Along each side.
    float hills = 0;    ///< Their greatest height over the roads.
    float rim = 45;     ///< The same for the slope that closes the map.
    float peaks = 130;  ///< And for the mountains behind it.
    Field fromWater = [](const Engine::Vec2&) { return 1000.0f; };

    Engine::Color ground;
    Engine::Color patches;  ///< Mottles the ground.
    Engine::Color cliff;
    Engine::Color shore;
    Engine::Color summit;
    Engine::Color shallows = Engine::Color::Hex(0x5FB5C4);
    Engine::Color deep = Engine::Color::Hex(0x2C7BA6);
    /// Optional: changes the colour that the others give at a point.
    std::function<Engine::Color(const Engine::Vec3&, const Engine::Color&)> repaint;
};

/// A square grid of heights about the origin, levelled under roads and plots. Where they cross water it is not.
class Terrain {
public:
    static constexpr float kCell = 12;

    Terrain(Landform landform, const RoadMap& map, const std::vector<Plot>& plots);

    /// Metres from the origin to its edge, and to the walls that keep the player in.
    float Reach() const { return kCell * static_cast<float>(form.cells) / 2; }
    float DrivableReach() const { return Reach() - 8 * kCell; }
    /// On the very triangle that is drawn there.
    float HeightAt(const Engine::Vec3& point) const;

    /// The land, its water and the mountains around it.
    void AddTo(Surfaces& surfaces) const;

private:
    /// The paving that is nearest to a point of the grid.
    struct Nearest {
        float distance = std::numeric_limits<float>::max();
        float height = 0;
    };

    Engine::Vec3 Corner(int column, int row) const;
    std::size_t IndexOf(int column, int row) const { return static_cast<std::size_t>(row) * (form.cells + 1) + column; }
    std::vector<Nearest> FindPaving(const RoadMap& map, const std::vector<Plot>& plots) const;
    float Relief(const Engine::Vec2& place) const;
    Engine::Color ColorAt(const Engine::Vec3& point, float steepness) const;
    void DrawLand(Surfaces& surfaces, const Face& face) const;
    void DrawWater(Surfaces& surfaces, Face bed) const;
    void DrawHorizon(Surfaces& surfaces) const;

    Landform form;
    std::vector<float> heights;
};

}  // namespace Vrell::Content
