/*
 * Builds the port scene from its road map: level docks that end at a quay, with cranes, ships,
 * containers and trees around them. BuildPort makes the quay first, then dresses the yards, fills
 * the gaps between them with stacks, and goes on to landmarks, street fronts and planting before
 * it finishes the site. The constants at the top tie land, quay and stacks together, and have to
 * agree with the yards in the port's road plan.
 */
#include "content/environments/Builders.h"
#include "content/environments/Environments.h"
#include "content/props/CourseProps.h"
#include "content/props/Finishes.h"
#include "content/props/Scenery.h"

using namespace Engine;

namespace Vrell::Content::Environments {
namespace {

using namespace Scenery;

// Values of z, and the quay's reach along X.
constexpr float kYardsBegin = 84;
// The port plan puts its northern junctions at z 60. Their mouths are 24 further out and the yards
// are 80 deep, which gives 84 and 164. Change the plan and these two together.
constexpr float kYardsEnd = 164;
constexpr float kQuayEdge = 186;
constexpr float kQuayReach = 420;
constexpr Color kConcrete = Color::Hex(0xA9A8A2);
const Plot kDocks{{{0, 0, -40}}, {2 * kQuayReach, 480}};
const Plot kQuayside{{{0, 0, (kYardsEnd + kQuayEdge) / 2}}, {2 * kQuayReach, kQuayEdge - kYardsEnd}};

Landform PortLand() {
    Landform land = Grassland();
    land.cells = 96;
    land.rim = 40;
    land.deep = Color::Hex(0x256E96);
    // The quay stands in deep water. Beyond its ends, headlands reach out on both sides of the bay.
    land.fromWater = [](const Vec2& place) {
        const float beyond = std::max(std::abs(place.x) - kQuayReach, 0.0f);
        const float steepness = beyond > 0 ? 0.6f : 2.6f;
        // Along the quay this reaches zero at z 180, hidden under the quay block, and is already
        // -15.6 at the edge. At x 520, which is 100 beyond the end, the zero line has moved out to
        // z 340 and the slope is gentler.
        return (180 + beyond * 1.6f - place.y) * steepness;
    };
    land.repaint = [](const Vec3& point, const Color& color) {
        return kDocks.DistanceTo(point) > 0 ? color : kConcrete.Shaded(0.9f);
    };
    return land;
}

void AddQuay(Site& site) {
    site.Ground().Draw(Finishes::Concrete(), kQuayside.Corners(), kConcrete);
    site.Ground().MakeSolid(kQuayside.Corners());
    site.Ground().Chart(MapInk::Yard, kQuayside.Corners());
    AddSolid(site.Root().AddChild("Quay Wall"), {0, -6, kQuayEdge}, {2 * kQuayReach, 6.6f, 1});
    ShowOnce(site.Root(), [](MeshBuilder& mesh) {
        // The top stays 0.3 below the quay plot's own level, so that the block does not coincide
        // with the concrete drawn above.
        mesh.Paint(kConcrete.Shaded(0.8f)).Block({-kQuayReach, -6, kYardsEnd}, {kQuayReach, -0.3f, kQuayEdge});
        mesh.Paint(Props::kLineYellow).Box({0, 0.1f, kQuayEdge}, {2 * kQuayReach, 1, 1}, 0.1f);
        mesh.Paint(Color::Hex(0x30343A)).Row({10 - kQuayReach, 0, kQuayEdge}, {kQuayReach - 10, 0, kQuayEdge}, 42, [&] {
            mesh.Lathe({}, kUp, {{0.25f, 0.6f}, {0.22f, 1.1f}, {0.42f, 1.25f}, {0, 1.4f}}, 6);
        });
    });

    const float craneLine = kQuayside.centre.position.z;
    for (const float x : {-250.0f, -200.0f, 55.0f, 230.0f, 280.0f}) {
        site.Put(DockCrane(x < 0 ? 0 : 1), {{x, 0, craneLine}});
        // The crane line is at z 175, so the bogies stand at 166 and 184, both within the quay's
        // 164 to 186.
        for (const float z : {-9.0f, 9.0f})
            AddSolid(site.Root().AddChild("Crane Bogie"), {x, 0, craneLine + z}, {21, 3.2f, 1.6f});
    }
    site.Put(ContainerShip(0), {{-60, kWaterLevel, kQuayEdge + 16}, 90});
    site.Put(ContainerShip(1), {{-250, kWaterLevel, kQuayEdge + 16}, 90});
    site.Put(ContainerShip(2), {{240, kWaterLevel, kQuayEdge + 16}, -90});
    site.Put(ContainerShip(3), {{120, kWaterLevel, 620}, -60});
    site.Put(Lighthouse(), {{400, 0, 330}});
    for (const float x : {-330.0f, 90.0f, 330.0f}) site.Put(SailingBoat(site.Roll()), {{x, kWaterLevel, 380}, x});
}

/// Rows of stacks with an aisle after every few, wherever there is room.
void StackContainers(Site& site, const Plot& area) {
    const Vec2 pitch{9, 14};
    // The division is cut to whole cells: an area of 210 by 72 holds 23 by 5. One smaller than the
    // pitch holds none, and the loop does not run.
    const glm::ivec2 count = area.size / pitch;
    for (int i = 0; i < count.x * count.y; ++i) {
        const glm::ivec2 cell{i % count.x, i / count.x};
        const Vec2 place = (Vec2(cell) - Vec2(count - 1) / 2.0f) * pitch;
        // Rolled before the tests, so that every cell uses up one number, whether or not it gets a
        // stack. One roll serves twice: 15 leaves a remainder of 1, so the cell is filled, and
        // gives variant 2.
        const int roll = site.Roll();
        if (cell.x % 4 != 3 && roll % 7 != 0)
            site.TryPut(ContainerStack(roll / 7), area.centre.Moved(place.x, place.y));
    }
}

}  // namespace

void BuildPort() {
    // MapOf returns null for a scene that is not in kWithRoads, so kPort has to be listed there.
    Site site(*MapOf(kPort), PortLand(),
              {.bank = kConcrete.Shaded(0.9f), .centreLine = Props::kLineYellow, .yard = kConcrete, .hasKerbs = true},
              {.sunAngles = {42, -30}, .horizon = Color::Hex(0xCFE2EE), .cloudCover = 0.55f}, {kQuayside});
    AddQuay(site);
    for (const char* name : {"Quay", "East Quay"}) site.Enclose(*site.Map().FindYard(name), true);
    DressYard(site, "Cold Store", [](int variant) { return Warehouse(variant * 5); });
    DressYard(site, "Terminal", DepotBuilding);
    DressYard(site, "Tank Farm", StorageTank);

    const float stackLine = (kYardsBegin + kYardsEnd) / 2;
    // The first three areas fill what the yards leave free along the quay. "Quay" covers x -140 to
    // 20 and "East Quay" 90 to 190, while the stacks take -355 to -145, 23 to 87 and 195 to 385.
    // The fourth lies inside the block of roads to the south.
    for (const Plot& area : {Plot{{{-250, 0, stackLine}}, {210, 72}}, Plot{{{55, 0, stackLine}}, {64, 72}},
                             Plot{{{290, 0, stackLine}}, {190, 72}}, Plot{{{40, 0, -10}}, {170, 100}}}) {
        StackContainers(site, area);
    }
    site.PutNear(WaterTower(), {{-160, 0, -40}});
    site.PutNear(Chimney(), {{210, 0, -50}});
    site.PutNear(Silo(), {{210, 0, -20}});
    site.TryCarPark({{{-160, 0, -162}}, {60, 18}});
    site.TerraceRoads(6, 5, DepotBuilding);
    site.LightJunctions();
    site.AlongRoads(Site::kLampOffset, 45, [&](const Spot& spot) { site.PutStreetLamp(spot); });
    for (const float side : {-1.0f, 1.0f}) {
        // The two rows run in opposite directions, from z 90 to -250 in the west and back again in
        // the east, so the same hand of each points to the middle of the port.
        site.Terrace({{side * 350, 0, side * -170 - 80}, {side * 350, 0, side * 170 - 80}}, 5, DepotBuilding);
    }
    site.Terrace({{-400, 0, -225}, {400, 0, -225}}, 8, DepotBuilding);
    site.Terrace({{-400, 0, -290}, {400, 0, -290}}, 6, TownBlock);
    site.Scatter(1500, AnyTree, [](const Vec3& point) { return kDocks.DistanceTo(point) > 5 ? Groves(point) : 0; });
    site.Finish();
}

}  // namespace Vrell::Content::Environments
