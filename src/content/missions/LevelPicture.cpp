/*
 * Paints a map of a level's way, seen from above, and wraps it as a sprite. What the drawing needs
 * is first gathered from the plan: the way with the truck's start in front, the crossings, the
 * roads and the ground colour. A chart then fits itself to the way and paints in layers, from
 * roads up to the end marks, so later marks cover earlier ones.
 */
#include "content/missions/LevelPicture.h"

#include "content/environments/Environments.h"
#include "content/missions/Guidance.h"
#include "content/theme/Theme.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

constexpr glm::ivec2 kSize{384, 240};
constexpr float kMarginPixels = 44;
constexpr Color kAsphalt = Color::Hex(0x2B313A);

Color GroundOf(std::string_view scene) {
    using namespace Environments;
    if (scene == kStuntArena) return Color::Hex(0x2A7FB0);
    if (scene == kDesert) return Color::Hex(0xC99A5B);
    if (scene == kForest) return Color::Hex(0x3F7A45);
    if (scene == kSnow) return Color::Hex(0xC9D8E6);
    return Color::Hex(scene == kPort ? 0x4D7387 : 0x66727F);
}

/// Draws in metres on a picture that just holds a line, which it turns to lie along its longer side.
class Chart {
public:
    Chart(const Points& line, const Color& ground)
        : bitmap(Bitmap::Painted(kSize.x, kSize.y,
                                 [&](Vec2 uv) { return ground.Shaded(Lerp(0.78f, 1.08f, uv.y)).WithAlpha(1); })) {
        // The line must hold at least one point. `LevelPicture` sees to that by putting the start
        // in front.
        Vec3 low = line.front();
        Vec3 high = low;
        for (const Vec3& point : line) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        // At least a metre each way, or a way that runs straight along one axis would divide by
        // zero below.
        const Vec3 extent = glm::max(high - low, Vec3(1));
        const bool turned = extent.z > extent.x;
        view = {(low + high) / 2.0f, turned ? -90.0f : 0.0f};
        // The margins leave 296 by 152 pixels. A way 50 metres in x and 200 in z is turned, giving
        // 1.48 and 3.04 pixels to the metre; the smaller is used so that both sides fit.
        const Vec2 fit =
            (Vec2(kSize) - 2 * kMarginPixels) / (turned ? Vec2(extent.z, extent.x) : Vec2(extent.x, extent.z));
        scale = std::min(fit.x, fit.y);
    }

    void Line(const Points& line, float pixels, const Color& color) {
        if (line.size() < 2) return;
        // Dots a quarter of their width apart merge into a stroke. At 2 pixels to the metre, a
        // 20-pixel line gets one every 2.5 metres, which is 5 pixels.
        for (const Vec3& point : Resampled(line, pixels / scale / 4)) Dot(point, pixels, color);
    }

    void Dot(const Vec3& point, float pixels, const Color& color) {
        const Vec3 local = view.ToLocal(point) * scale;
        const Vec2 centre = Vec2(local.x, local.z) + Vec2(kSize) / 2.0f;
        // Clamped to the picture, since roads may run far beyond the way. For a dot well outside,
        // `from` ends up past `to` and the loops do nothing.
        const glm::ivec2 from = glm::max(glm::ivec2(centre - pixels / 2 - 1.0f), 0);
        const glm::ivec2 to = glm::min(glm::ivec2(centre + pixels / 2 + 1.0f), kSize - 1);
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                // How far the pixel lies inside the rim, which softens the edge: in a 26-pixel
                // dot, a pixel 12.4 from the centre is blended by 0.6.
                const float cover = pixels / 2 - glm::distance(Vec2(x, y), centre);
                if (cover > 0) bitmap.Set(x, y, Lerp(bitmap.At(x, y), color, cover));
            }
        }
    }

    Bitmap Take() { return std::move(bitmap); }

private:
    Bitmap bitmap;
    Spot view;
    float scale = 1;  ///< Pixels to the metre.
};

void DrawRoads(Chart& chart, const RoadMap& map) {
    for (const Road& road : map.Roads()) {
        Points line = road.centreLine;
        // The junctions are added to a copy of the centre line, so that roads meet in the picture.
        line.insert(line.begin(), map.Junctions()[road.junctions[0]].position);
        line.push_back(map.Junctions()[road.junctions[1]].position);
        chart.Line(line, 10, kAsphalt);
    }
}

/// Where moving obstacles cross the level's way.
Points HazardsOf(const LevelPlan& plan) {
    Points places;
    for (const Route& route : plan.routes) {
        for (const RouteLeg& leg : route.legs) {
            for (const Crossing& crossing : leg.crossings)
                places.push_back(SpotAlong(leg.Line(), crossing.metres).position);
        }
    }
    return places;
}

}  // namespace

std::shared_ptr<Sprite> LevelPicture(const LevelPlan& plan) {
    Points way = plan.Line();
    way.insert(way.begin(), plan.start.axle.position);
    // Copies, because the drawing runs after the plan is gone. `map` stays a pointer, so the road
    // map itself must live on until then.
    const auto draw = [way, hazards = HazardsOf(plan), map = plan.map, ground = GroundOf(plan.data.mainSceneName)] {
        Chart chart(way, ground);
        if (map) DrawRoads(chart, *map);
        // On a road map this just covers the 10-pixel roads; without one, the wider band has to
        // stand for the road.
        chart.Line(way, map ? 11 : 20, kAsphalt);
        chart.Line(way, 6, Theme::kAccent);
        for (const Vec3& hazard : hazards) chart.Dot(hazard, 15, Theme::kBad);
        for (const auto& [end, color] : {std::pair{way.front(), kWhite}, std::pair{way.back(), kGoalColor}}) {
            // The larger dot beneath leaves a dark ring 3.5 pixels wide around the coloured one.
            chart.Dot(end, 26, kAsphalt);
            chart.Dot(end, 19, color);
        }
        return chart.Take();
    };
    const auto texture = std::make_shared<Texture>(kSize, draw);
    texture->wrap = Texture::Wrap::Clamp;
    return std::make_shared<Sprite>(texture);
}

}  // namespace Vrell::Content
