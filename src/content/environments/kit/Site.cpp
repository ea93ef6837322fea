/*
 * Puts an environment together: land, roads, light and limits in the constructor, then buildings,
 * fences, lamps and cars through the other methods. A grid of cells records which ground is taken.
 * `Put` places a model without asking and marks its ground, while `TryPut` first checks the land
 * and the grid, and the methods that fill areas and streets rely on it to refuse bad spots. Ground
 * faces, thin posts and lamplight are gathered in `surfaces`, which `Finish` hands to the scene,
 * so that call comes last.
 */
#include "content/environments/kit/Site.h"

#include "content/environments/Environments.h"
#include "content/props/CourseProps.h"
#include "content/props/Finishes.h"
#include "content/props/Scenery.h"
#include "content/trucks/DrivingRig.h"
#include "engine/render/Light.h"
#include "engine/render/SceneLighting.h"
#include "engine/scene/Time.h"
#include "engine/ui/text/WorldText.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

using Environments::kWaterLevel;

constexpr float kRoomCell = 2;  ///< Metres to a cell of the grid that says what is taken.

/// Lets the ripples drift.
class WaterDrift : public Component {
protected:
    void OnFrame() override {
        Vec2& offset = Finishes::Water()->uvOffset;
        // Keeps the fraction alone: 1.007 becomes 0.007. The offset thus stays small and exact
        // however long the game runs, and a repeating texture shows no jump.
        offset = glm::fract(offset + Vec2(0.012f, 0.02f) * Time::Delta());
    }
};

// Adds the ground that yards and junctions need to the given plots. The constructor uses the list
// twice, to level the land and to mark it as taken, so the two agree.
std::vector<Plot> WithLevelPlaces(std::vector<Plot> plots, const RoadMap& map) {
    for (const Yard& yard : map.Yards()) plots.push_back({yard.centre, yard.size + 2.0f});
    for (const Junction& junction : map.Junctions()) {
        for (int arm = 0; arm < 4; ++arm) {
            const Spot middle{junction.position, YawOf(static_cast<Compass>(arm))};
            // An open arm is levelled out to its mouth, a closed one as far as the verge.
            const float reach = junction.arms[arm] ? Junction::kReach : Road::kVergeEdge;
            plots.push_back({middle.Moved(0, reach / 2), {2 * Road::kVergeEdge, reach}});
            if (junction.arms[arm] && junction.arms[(arm + 1) % 4])
                plots.push_back({middle.Moved(10, 10, 45), {20, 16}});
        }
    }
    return plots;
}

}  // namespace

// The grid is sized from `terrain`, and `taken` from `cellsAcross`, so the class must declare them
// in this order, whatever the order written here. A reach of 300 gives 300 by 300 cells. The plots
// are marked before anything is placed: `TryPut` and `Claim` refuse them, and what belongs on them
// goes there by `Put`.
Site::Site(const RoadMap& roads, const Landform& landform, const RoadStyle& style, const Daylight& daylight,
           const std::vector<Plot>& plots)
    : map(roads),
      root(SceneObject::Create("Environment")),
      terrain(landform, roads, WithLevelPlaces(plots, roads)),
      cellsAcross(static_cast<int>(2 * terrain.Reach() / kRoomCell)),
      taken(static_cast<std::size_t>(cellsAcross) * cellsAcross) {
    root.layer = Layers::kHiddenFromMinimap;
    terrain.AddTo(surfaces);
    Pave(map, style, terrain, surfaces, root);
    for (const Plot& plot : WithLevelPlaces(plots, map)) Reserve(plot);
    ReserveRoads();
    AddLight(daylight, landform.ground);
    AddLimits();
}

// Lighting on the root with the sun as its child is the arrangement that `Daytime::Adopt` in
// Weather.cpp searches a loaded scene for.
void Site::AddLight(const Daylight& daylight, const Color& ground) {
    root.AddChild("Sun", {}, Euler({daylight.sunAngles, 0})).AddComponent<Light>().color = daylight.sun;
    auto& lighting = root.AddComponent<SceneLighting>();
    lighting.sky = std::make_shared<SkyMaterial>();
    lighting.sky->zenith = daylight.zenith;
    lighting.sky->horizon = daylight.horizon;
    lighting.sky->ground = Lerp(lighting.sky->ground, ground, 0.35f);
    lighting.sky->cloudCover = daylight.cloudCover;
    lighting.ambientIntensity = daylight.ambient;
    lighting.fogStart = 110;
    lighting.fogEnd = daylight.fogEnd;
    if (surfaces.IsDrawn()) root.AddComponent<WaterDrift>();
}

// Four walls whose inner faces stand at the drivable reach. At a reach of 200 each is 20 thick and
// 440 long, so they overlap at the corners and leave no gap. The hazard fills the same square,
// with its top 0.2 below the water.
void Site::AddLimits() {
    constexpr float kThickness = 20;
    const float reach = terrain.DrivableReach();
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Spot wall = Spot{kUp * -kThickness, yaw}.Moved(0, reach + kThickness / 2);
        AddSolid(root.AddChild("Boundary", wall.position, wall.Rotation()), {},
                 {2 * (reach + kThickness), 300, kThickness});
    }
    AddWaterHazard(root, kUp * (kWaterLevel - 0.2f - kThickness / 2), {2 * reach, kThickness, 2 * reach});
}

// Visits the cells whose middles lie inside the turned plot. The least size of 3 leaves room for a
// circle of radius 1.5 in any plot, and no point is further than 1.42 from the middle of a cell.
// Parts beyond the grid are skipped, so a plot wholly outside visits nothing and counts as free.
template <class Visit>
void Site::EachCell(const Plot& plot, const Visit& visit) {
    // Nothing is so small that it falls between the middles of the cells.
    const Vec2 half = glm::max(plot.size, 1.5f * kRoomCell) / 2.0f;
    const Vec3 forward = plot.centre.Forward();
    const Vec2 ahead{forward.x, forward.z};
    const Vec2 right{ahead.y, -ahead.x};
    const Vec2 centre = Vec2(plot.centre.position.x, plot.centre.position.z) + terrain.Reach();
    // Half the size of the upright box around the turned plot. It limits the search; the test in
    // the loop then drops the cells in the corners of that box.
    const Vec2 extent = glm::abs(right) * half.x + glm::abs(ahead) * half.y;
    const glm::ivec2 low = glm::max(glm::ivec2((centre - extent) / kRoomCell), 0);
    const glm::ivec2 high = glm::min(glm::ivec2((centre + extent) / kRoomCell), cellsAcross - 1);
    for (int row = low.y; row <= high.y; ++row) {
        for (int column = low.x; column <= high.x; ++column) {
            const Vec2 offset = (Vec2(column, row) + 0.5f) * kRoomCell - centre;
            if (std::abs(glm::dot(offset, right)) >= half.x || std::abs(glm::dot(offset, ahead)) >= half.y) continue;
            visit(taken[static_cast<std::size_t>(row) * cellsAcross + column]);
        }
    }
}

void Site::Reserve(const Plot& plot) {
    // The cell comes by value, yet the grid changes, because `std::vector<bool>` hands out a proxy
    // that writes through. With elements of a plain type this would set a copy.
    EachCell(plot, [](auto cell) { cell = true; });
}

bool Site::IsFree(const Plot& plot) {
    bool isFree = true;
    EachCell(plot, [&](bool cell) { isFree = isFree && !cell; });
    return isFree;
}

bool Site::Claim(const Plot& plot) {
    if (!IsFree(plot)) return false;
    Reserve(plot);
    return true;
}

void Site::ReserveRoads() {
    for (const Road& road : map.Roads()) {
        // The plots are 7 long, so along a straight they join up as long as the spots are no
        // further apart than that.
        for (const Spot& spot : SpotsOf(road.centreLine)) Reserve({spot, {2 * Road::kVergeEdge, 7}});
    }
}

// Does not ask whether the ground is free or level, and takes the height from the spot. Use
// `TryPut` where either is in doubt.
void Site::Put(const Model& model, const Spot& spot, float scale) {
    const Vec3 size = model.size * scale;
    const Plot plot{spot, {size.x, size.z}};
    Reserve(plot);
    Show(root, model, spot, scale);
    if (model.solid == Model::Solid::Box && std::min(size.x, size.z) > 5)
        surfaces.Chart(MapInk::Building, plot.Corners());

    // Nothing can be hit beyond the walls, so models there get no collider. The limit is a square,
    // hence the larger of the two coordinates. Half the diagonal is taken off for the model's
    // size: one of 30 by 40 reaches in by 25, so with a limit of 200 it goes without from 225 on.
    const float outwards = std::max(std::abs(spot.position.x), std::abs(spot.position.z));
    if (outwards - glm::length(plot.size) / 2 > terrain.DrivableReach()) return;
    if (model.solid == Model::Solid::Box) {
        AddSolid(root.AddChild(model.name, spot.position, spot.Rotation()), {}, size);
    } else if (model.solid == Model::Solid::Post) {
        // Two crossed blades in the ground's mesh, since thousands of colliders would slow every step.
        for (const Vec3& blade : {kRight * 0.25f, kForward * 0.25f}) {
            const Vec3 tip = spot.position + kUp * size.y;
            surfaces.MakeSolid({spot.position - blade, spot.position + blade, tip, tip});
        }
    }
}

// Measures the land in the middle and at the four corners, and ignores the height of the given
// spot. Land less than 1.2 above the water is refused, as is a greater difference in height than
// the scaled model allows. On success the model stands at the height of the middle.
bool Site::TryPut(const Model& model, const Spot& spot, float scale) {
    const Plot plot{spot, Vec2(model.size.x, model.size.z) * scale};
    float lowest = terrain.HeightAt(spot.position);
    float highest = lowest;
    const float middle = lowest;
    for (const Vec3& corner : plot.Corners()) {
        lowest = std::min(lowest, terrain.HeightAt(corner));
        highest = std::max(highest, terrain.HeightAt(corner));
    }
    if (lowest < kWaterLevel + 1.2f || highest - lowest > model.uneven * scale || !IsFree(plot)) return false;
    // A building on level land stands as high as the pavement beside it.
    const float lift = model.solid == Model::Solid::Box && model.size.y > 3 && model.uneven > 1 ? 0.2f : 0;
    Put(model, {Flat(spot.position) + kUp * (middle + lift), spot.yaw}, scale);
    return true;
}

// Tries places on a spiral around the spot. The golden angle and the square root spread them
// evenly: the first is the spot itself, the second 4 metres away, the fifth 8, the last about 69.
// If none of the 300 will do, nothing is placed.
void Site::PutNear(const Model& model, const Spot& spot) {
    constexpr float kGoldenAngle = 137.5f;
    for (int attempt = 0; attempt < 300; ++attempt) {
        const auto step = static_cast<float>(attempt);
        const Vec3 position = Spot{spot.position, step * kGoldenAngle}.ToWorld({0, 0, 4 * std::sqrt(step)});
        if (TryPut(model, {position, spot.yaw})) return;
    }
}

// `tries` is an upper limit, since a refused place is not tried again. Every draw moves `random`
// on, so one more or one less changes what is placed after it. Without a density no place is ruled
// out beforehand.
void Site::Scatter(const Plot& area, int tries, const Choice& choose, const Density& density) {
    for (int i = 0; i < tries; ++i) {
        const Vec2 place = Vec2{random.Value(), random.Value()} - 0.5f;
        const Spot spot = area.centre.Moved(place.x * area.size.x, place.y * area.size.y, random.Range(0.0f, 360.0f));
        if (density && !random.Chance(density(spot.position))) continue;
        const Model model = choose(Roll());
        TryPut(model, spot, random.Range(0.8f, 1.3f));
    }
}

void Site::Scatter(int tries, const Choice& choose, const Density& density) {
    // The whole land, less 5 metres along each edge.
    Scatter({{}, Vec2(2 * terrain.Reach() - 10)}, tries, choose, density);
}

// Lines models up on the right of the line, with their fronts on it and facing it. After a model
// 12 wide with a gap of 4, the next starts 14 to 18 further on; after a refusal it is 3. The first
// model too wide for the rest of the line ends the row, even if a narrower one would still fit.
void Site::Terrace(const Points& line, float gap, const Choice& choose, const Density& density) {
    constexpr float kRetryStep = 3;
    const float length = LengthOf(line);
    for (float along = 0; along < length;) {
        const Model model = choose(Roll());
        if (along + model.size.x > length) return;
        const Spot spot = SpotAlong(line, along + model.size.x / 2).Moved(model.size.z / 2, 0, -90);
        const bool isPut = (!density || random.Chance(density(spot.position))) && TryPut(model, spot);
        along += isPut ? model.size.x + gap * random.Range(0.5f, 1.5f) : kRetryStep;
    }
}

void Site::TerraceRoads(float setBack, float gap, const Choice& choose, const Density& density) {
    for (const Road& road : map.Roads()) {
        // On past both ends, to close the corners and the far sides of the junctions.
        Points line = road.centreLine;
        // These ends run over the junctions themselves, where `TryPut` finds the ground taken and
        // refuses.
        line.insert(line.begin(), map.Junctions()[road.junctions[0]].position);
        line.push_back(map.Junctions()[road.junctions[1]].position);
        for (int side = 0; side < 2; ++side) {
            Points frontage;
            for (const Spot& spot : SpotsOf(line)) frontage.push_back(spot.ToWorld({Road::kVergeEdge + setBack, 0, 0}));
            Terrace(frontage, gap, choose, density);
            // Reversing the line brings its other side to the right, where `Terrace` builds.
            std::ranges::reverse(line);
        }
    }
}

void Site::Surround(const Plot& plot, float setBack, float gap, const Choice& choose) {
    const Face corners = Plot{plot.centre, plot.size + 2 * setBack}.Corners();
    // Walks the sides against the order of the corners, which puts the outside of the plot on the
    // right. The side between corners 3 and 0 is left open; in a yard that is the one with the
    // gate.
    for (const std::size_t side : {2u, 3u, 1u}) Terrace({corners[side], corners[side - 1]}, gap, choose);
}

// Splits the road into equal parts as near to `spacing` as will fit, at least one. The left side
// is visited a quarter of the way into a part and the right side at three quarters, so the two
// alternate: 100 metres at a spacing of 30 make three parts, with the first visits at 8.3 and 25.
// Both sides face the road.
void Site::AlongRoads(float offset, float spacing, const std::function<void(const Spot&)>& visit) const {
    for (const Road& road : map.Roads()) {
        const float length = LengthOf(road.centreLine);
        const int count = std::max(1, static_cast<int>(std::lround(length / spacing)));
        for (int i = 0; i < count; ++i) {
            for (const float side : {-1.0f, 1.0f}) {
                const float along = (static_cast<float>(i) + 0.5f + 0.25f * side) * length / static_cast<float>(count);
                visit(SpotAlong(road.centreLine, along).Moved(side * offset, 0, -90 * side));
            }
        }
    }
}

void Site::Fence(const Vec3& from, const Vec3& to) {
    Put(Scenery::Railing(glm::distance(from, to)), {(from + to) / 2.0f, Engine::YawOf(to - from)});
}

void Site::Enclose(const Yard& yard, bool openAtBack) {
    const Face corners = Plot{yard.centre, yard.size}.Corners();
    Fence(corners[0], corners[1]);
    if (!openAtBack) Fence(corners[1], corners[2]);
    Fence(corners[2], corners[3]);
    Fence(corners[0], yard.Gate().ToWorld({-Yard::kGateWidth / 2, 0, 0}));
    Fence(corners[3], yard.Gate().ToWorld({Yard::kGateWidth / 2, 0, 0}));
    for (const Vec3& corner : Plot{yard.centre, yard.size + 1.2f}.Corners()) {
        PutFloodlight({corner, Engine::YawOf(yard.centre.position - corner)});
    }

    const Spot board = yard.Gate().Moved(Yard::kGateWidth / 2 + 6, -1, 180);
    Put(Scenery::Signboard(), board);
    // The name is for the eye alone, so it is left out when nothing is drawn. The fence and the
    // board come before this, since they are also solid.
    if (!surfaces.IsDrawn()) return;
    SceneObject& lettering =
        root.AddChild("Yard Name", board.ToWorld({0, Scenery::kSignHeight, 0.16f}), yard.centre.Rotation());
    auto& text = lettering.AddComponent<WorldText>();
    text.SetText(yard.name);
    text.EditStyle().size = 1;
}

// Draws a disc of ten triangles that fades from the glow in the middle to black at the rim.
void Site::LightGround(const Spot& centre, float radius) {
    constexpr int kSides = 10;
    constexpr Color kGlow = Color::Hex(0x7A6844);
    const Spot lit = centre.Raised(0.14f);  // Clear of the pavement.
    // The land under a road climbs as the road does.
    const float landHeight = terrain.HeightAt(centre.position);
    // Half a metre or more above the land the spot is taken to be on a bridge, and the disc stays
    // flat. Otherwise the rim follows the land, by at most 8 percent of the radius: 0.8 up or down
    // for a street lamp, 1.76 for a floodlight.
    const bool isOnLand = centre.position.y - landHeight < 0.5f;
    for (int side = 0; side < kSides; ++side) {
        const auto rim = [&](int step) {
            const Vec3 point = lit.Moved(0, 0, 360.0f * static_cast<float>(step) / kSides).ToWorld({0, 0, radius});
            const float rise = terrain.HeightAt(point) - landHeight;
            return point + kUp * (isOnLand ? std::clamp(rise, -0.08f * radius, 0.08f * radius) : 0);
        };
        surfaces.Draw(Finishes::Lamplight(), {rim(side), rim(side + 1), lit.position, lit.position},
                      {kBlack, kBlack, kGlow, kGlow});
    }
}

void Site::PutStreetLamp(const Spot& spot) {
    Put(Scenery::StreetLamp(), spot);
    LightGround(spot.Moved(0, 4.5f), 10);
}

// One lamp for each closed arm and one for each corner between two open arms, all facing the
// middle. A crossroads gets four, a junction of three arms gets three.
void Site::LightJunctions() {
    for (const Junction& junction : map.Junctions()) {
        for (int arm = 0; arm < 4; ++arm) {
            const Spot middle{junction.position, YawOf(static_cast<Compass>(arm))};
            if (!junction.arms[arm]) PutStreetLamp(middle.Moved(0, kLampOffset, 180));
            if (junction.arms[arm] && junction.arms[(arm + 1) % 4]) PutStreetLamp(middle.Moved(14.4f, 14.4f, 225));
        }
    }
}

void Site::PutFloodlight(const Spot& spot) {
    Put(Scenery::Floodlight(), spot);
    LightGround(spot.Moved(0, 20), 22);
}

void Site::TryCarPark(const Plot& plot) {
    constexpr float kSpace = 2.9f;
    // Takes the whole plot first. The cars therefore go down with `Put`, since `TryPut` would find
    // their ground taken.
    if (!Claim(plot)) return;
    Pave(plot, Finishes::Asphalt(), Color::Hex(0x6E727A), surfaces);
    // There is one line more than there are spaces. A plot 30 wide gives 9 spaces and 10 lines,
    // from -13.05 to 13.05. The last line has no space beside it, so no car is drawn for it.
    const int spaces = static_cast<int>(plot.size.x / kSpace) - 1;
    for (const float row : {-1.0f, 1.0f}) {
        for (int space = 0; space <= spaces; ++space) {
            const float x = (static_cast<float>(space) - static_cast<float>(spaces) / 2) * kSpace;
            const Spot line = plot.centre.Moved(x, row * (plot.size.y / 2 - 3));
            surfaces.Draw(Finishes::RoadPaint(), Plot{line.Raised(0.012f), {0.14f, 5}}.Corners(), Props::kLineWhite);
            if (space == spaces || !random.Chance(0.55f)) continue;
            // The row at the far side is turned by 180 degrees and the near one by 0, so both face
            // the lane between them.
            Put(Scenery::Car(Roll()), line.Moved(kSpace / 2, 0, 90 + 90 * row));
        }
    }
}

void Site::Finish() {
    surfaces.AddTo(root);
}

// Gives 1 within the radius of any of the junctions and 0 elsewhere, with heights left out. Each
// name must be on the map, as the result of the search is used unchecked. The positions are copied
// into the function, so it does not need the map later.
Site::Density Near(const RoadMap& map, const std::vector<std::string>& junctions, float radius) {
    Points centres;
    for (const std::string& name : junctions) centres.push_back(map.FindJunction(name)->position);
    return [=](const Vec3& point) {
        const auto isNear = [&](const Vec3& centre) { return glm::length(Flat(point - centre)) < radius; };
        return std::ranges::any_of(centres, isNear) ? 1.0f : 0.0f;
    };
}

}  // namespace Vrell::Content
