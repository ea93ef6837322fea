/*
 * Holds the road plans of the five scenes that have roads, and hands out the finished maps. Each
 * plan is plain data that refers to junctions by name; the RoadMap constructor checks the names
 * and the arms. MapOf picks the plan by the scene's place in kWithRoads, builds the map on the
 * first request and keeps it, so later calls return the same object.
 */
#include <map>

#include <fmt/format.h>

#include "content/environments/Environments.h"
#include "engine/core/Service.h"

using namespace Engine;

namespace Vrell::Content::Environments {
namespace {

using enum Compass;

/// Avenues A to F from west to east cross streets 1 to 5 from south to north, at junctions such as "C2". The river
/// runs between streets 3 and 4, under avenues B, D and F.
RoadPlan CityPlan() {
    // The "Turn" junctions lie on the streets, halfway between two avenues, and exist to give the
    // yards an arm. "Depot Turn" at x -320 is between A1 at -400 and B1 at -240, so the street's
    // own road is split there without naming it. The avenues name junctions that are only added
    // below, which works because names are looked up when the map is built.
    RoadPlan plan{
        .junctions = {{"Depot Turn", {-320, 0, -360}},
                      {"Market Turn", {0, 0, -360}},
                      {"Building Site Turn", {320, 0, -200}},
                      {"Factory Turn", {-320, 0, 130}},
                      {"Warehouse Turn", {320, 0, 290}},
                      {"Station Turn", {0, 0, 290}}},
        .roads = {{"A1", "A3"},
                  {"A4", "A5"},
                  {"B1", "B5"},
                  {"C1", "C3"},
                  {"C4", "C5"},
                  {"D1", "D5"},
                  {"E1", "E3"},
                  {"E4", "E5"},
                  {"F1", "F5"}},
        .yards = {{"Depot", "Depot Turn", North},
                  {"Market", "Market Turn", North},
                  {"Building Site", "Building Site Turn", South},
                  {"Factory", "Factory Turn", North},
                  {"Warehouse", "Warehouse Turn", South},
                  {"Station", "Station Turn", North}},
    };
    // Counts along with the z values, so their order from south to north sets the street numbers.
    int street = 1;
    for (const float z : {-360.0f, -200.0f, -40.0f, 130.0f, 290.0f}) {
        for (int avenue = 0; avenue < 6; ++avenue) {
            // The third avenue of the second street becomes "C2", at x -80 and z -200.
            plan.junctions.push_back({fmt::format("{:c}{}", 'A' + avenue, street), {-400 + 160 * avenue, 0, z}});
        }
        // One entry serves the whole street. The first has eight junctions on it, counting the two
        // turns, and becomes seven roads.
        plan.roads.push_back({fmt::format("A{}", street), fmt::format("F{}", street)});
        ++street;
    }
    return plan;
}

/// The sea lies to the north, right behind "Quay" and "East Quay".
RoadPlan PortPlan() {
    // Port.cpp repeats some of these numbers: its stacks stand between the two northern yards,
    // whose gates are at z 84 and backs at 164. It also looks yards up by name, so renaming or
    // resizing one means changing both.
    return {
        .junctions = {{"West Dock", {-260, 0, 60}},
                      {"Crane Road", {-60, 0, 60}},
                      {"East Dock", {140, 0, 60}},
                      {"Pier End", {280, 0, 60}},
                      {"Customs", {-260, 0, -140}},
                      {"Main Gate", {-60, 0, -140}},
                      {"Tank Road", {140, 0, -140}},
                      {"Rail Crossing", {280, 0, -140}}},
        .roads = {{"West Dock", "Pier End"},
                  {"Customs", "Rail Crossing"},
                  {"West Dock", "Customs"},
                  {"Crane Road", "Main Gate"},
                  {"East Dock", "Tank Road"},
                  {"Pier End", "Rail Crossing"}},
        .yards = {{"Quay", "Crane Road", North, {160, 80}},
                  {"East Quay", "East Dock", North, {100, 80}},
                  {"Cold Store", "Customs", West},
                  {"Terminal", "Main Gate", South},
                  {"Tank Farm", "Rail Crossing", South}},
    };
}

RoadPlan DesertPlan() {
    // Every road here has bends, so none is split at a junction on its way. The bend nearest a
    // junction also picks the arm. At "Town" the roads take East, North and South, which leaves
    // West for the depot; moving a bend into another quarter could claim an arm twice, and the map
    // would then throw.
    return {
        .junctions = {{"Crossroads", {0, 6, 0}},
                      {"Town", {-340, 4, 0}},
                      {"Mesa", {0, 18, 360}},
                      {"Ridge", {340, 16, 320}},
                      {"Wells", {360, 7, -20}},
                      {"Oasis", {-20, 3, -360}}},
        .roads = {{"Town", "Crossroads", {{-215, 35}, {-120, -30}}},
                  {"Crossroads", "Wells", {{130, 40}, {235, -55}}},
                  {"Crossroads", "Mesa", {{45, 130}, {-45, 235}}},
                  {"Crossroads", "Oasis", {{-35, -125}, {-35, -240}}},
                  {"Town", "Mesa", {{-380, 160}, {-330, 330}, {-170, 400}}},
                  {"Mesa", "Ridge", {{170, 390}}},
                  {"Ridge", "Wells", {{400, 150}}},
                  {"Wells", "Oasis", {{375, -260}, {280, -390}, {130, -340}}},
                  {"Oasis", "Town", {{-190, -400}, {-345, -310}, {-330, -140}}}},
        .yards = {{"Depot", "Town", West},
                  {"Mine", "Mesa", North},
                  {"Outpost", "Ridge", East},
                  {"Oil Field", "Wells", East},
                  {"Bazaar", "Oasis", South}},
    };
}

RoadPlan ForestPlan() {
    // The second number of a position is the height, which a road eases between its ends.
    // "Lakeside" at 4 to "Summit" at 20 is the longest climb, halfway up at 12. "Lakeside" has all
    // four arms in use with the farm, while "Glade" still has its West arm free.
    return {
        .junctions = {{"Village", {-260, 4, -300}},
                      {"Mill Corner", {200, 3, -340}},
                      {"Lakeside", {340, 4, 20}},
                      {"Summit", {220, 20, 360}},
                      {"Pines", {-280, 14, 300}},
                      {"Glade", {-200, 8, 0}}},
        .roads = {{"Village", "Mill Corner", {{-120, -350}, {60, -350}}},
                  {"Mill Corner", "Lakeside", {{345, -320}, {400, -200}, {330, -110}}},
                  {"Lakeside", "Summit", {{390, 160}, {400, 290}, {345, 365}}},
                  {"Summit", "Pines", {{90, 400}, {-20, 310}, {-150, 330}}},
                  {"Pines", "Glade", {{-310, 180}, {-205, 115}}},
                  {"Glade", "Village", {{-170, -115}, {-250, -185}}},
                  {"Glade", "Lakeside", {{-70, 40}, {90, 40}, {210, -20}}}},
        .yards = {{"Depot", "Village", West},
                  {"Sawmill", "Mill Corner", South},
                  {"Farm", "Lakeside", East},
                  {"Quarry", "Summit", North},
                  {"Logging Camp", "Pines", West}},
    };
}

RoadPlan SnowPlan() {
    // "Village", "Fjord" and "Pass" have no arm left, so another road or yard there would make the
    // map throw. "Chapel" has East free, "Glacier" North and "Slopes" West.
    return {
        .junctions = {{"Village", {0, 4, -340}},
                      {"Fjord", {-350, 4, -120}},
                      {"Glacier", {-280, 16, 320}},
                      {"Pass", {140, 30, 360}},
                      {"Slopes", {350, 14, -20}},
                      {"Chapel", {0, 12, 20}}},
        .roads = {{"Village", "Fjord", {{-150, -380}, {-300, -350}, {-365, -240}}},
                  {"Fjord", "Glacier", {{-370, 10}, {-370, 140}, {-290, 205}}},
                  {"Glacier", "Pass", {{-140, 385}, {0, 320}}},
                  {"Pass", "Slopes", {{290, 380}, {395, 270}, {300, 180}, {360, 95}}},
                  {"Slopes", "Village", {{390, -160}, {300, -310}, {140, -375}}},
                  {"Village", "Chapel", {{45, -215}, {-40, -100}}},
                  {"Chapel", "Fjord", {{-125, 15}, {-225, -105}}},
                  {"Chapel", "Pass", {{20, 140}, {130, 235}}}},
        .yards = {{"Depot", "Village", South},
                  {"Fishery", "Fjord", West},
                  {"Research Base", "Glacier", West},
                  {"Power Station", "Pass", North},
                  {"Ski Lodge", "Slopes", East}},
    };
}

struct KnownMaps {
    // A std::map leaves its entries where they are when others are added, so the pointers that
    // MapOf has handed out stay valid.
    std::map<std::string_view, RoadMap> byScene;
};

}  // namespace

const RoadMap* MapOf(std::string_view scene) {
    // In the same order as kWithRoads, since the index found there picks the plan. The size
    // follows that list, so a scene added without a plan would leave a null entry at the end.
    constexpr std::array<RoadPlan (*)(), kWithRoads.size()> kPlans{CityPlan, PortPlan, DesertPlan, ForestPlan,
                                                                   SnowPlan};
    const auto name = std::ranges::find(kWithRoads, scene);
    if (name == kWithRoads.end()) return nullptr;
    auto& known = Service<KnownMaps>().byScene;
    // The key is the list's own name, not the argument: the map stores only a view, and the
    // caller's text may be gone by the next call. If the plan is faulty the constructor throws
    // before anything is stored.
    if (!known.contains(scene)) known.emplace(*name, RoadMap(kPlans[name - kWithRoads.begin()]()));
    return &known.at(scene);
}

}  // namespace Vrell::Content::Environments
