#include "content/environments/Builders.h"
#include "content/environments/Environments.h"
#include "content/props/CourseProps.h"
#include "content/props/Scenery.h"

using namespace Engine;

namespace Vrell::Content::Environments {
namespace {

using namespace Scenery;

constexpr float kVillageRadius = 135;

Spot Beside(const Site& site, std::string_view junction, float east, float north, float yaw = 0) {
    return {site.Map().FindJunction(junction)->position + Vec3(east, 0, north), yaw};
}

/// Houses with cars between them round the named junctions, and marker posts and poles along the roads beyond.
void Settle(Site& site, const std::vector<std::string>& villages, const Site::Choice& house) {
    const Site::Density inVillage = Near(site.Map(), villages, kVillageRadius);
    site.TerraceRoads(
        4, 5, [&](int variant) { return variant % 5 == 0 ? Car(variant / 5) : house(variant / 5); }, inVillage);
    site.TerraceRoads(26, 14, house, Near(site.Map(), villages, kVillageRadius * 0.7f));
    site.LightJunctions();
    site.AlongRoads(Site::kLampOffset, 40, [&](const Spot& spot) {
        if (inVillage(spot.position) > 0) site.PutStreetLamp(spot);
    });
    site.AlongRoads(9.4f, 25, [&](const Spot& spot) {
        if (inVillage(spot.position) == 0) site.Put(MarkerPost(), spot);
    });
    site.AlongRoads(14.5f, 90, [&](const Spot& spot) { site.TryPut(TelegraphPole(), spot); });
}

/// Most of what a driver sees stands near the road, so that is where most is put.
void Fringe(Site& site, float spacing, const Site::Choice& choose, const Site::Density& density = {}) {
    site.AlongRoads(Road::kVergeEdge + 24, spacing, [&](const Spot& spot) {
        site.Scatter({spot, {spacing, 40}}, 1, choose, density);
    });
}

}  // namespace

void BuildDesert() {
    constexpr Color kSand = Color::Hex(0xE3B878);
    constexpr Color kRedRock = Color::Hex(0xB96A42);
    Site site(
        *MapOf(kDesert),
        {.hills = 20,
         .peaks = 120,
         .fromWater = Either(
             River({{-700, -250}, {-450, -215}, {-190, -215}, {-20, -175}, {200, -225}, {420, -150}, {700, -200}}, 14),
             Lake({-130, -290}, 28)),
         .ground = kSand,
         .patches = Color::Hex(0xD7A062),
         .cliff = kRedRock,
         .shore = Color::Hex(0xB5B36A),
         .summit = Color::Hex(0xC57B4C),
         .shallows = Color::Hex(0x62C7BC),
         .deep = Color::Hex(0x2A97A8)},
        {.asphalt = Color::Hex(0x6B6663),
         .verge = Color::Hex(0xC4A276),
         .bank = kSand,
         .centreLine = Props::kLineYellow,
         .yard = Color::Hex(0xBDAE97),
         .bridge = Color::Hex(0x2F8A9B)},
        {.sunAngles = {52, 60},
         .sun = Color::Hex(0xFFF6E6),
         .zenith = Color::Hex(0x3585D2),
         .horizon = Color::Hex(0xEADFC8),
         .cloudCover = 0.15f,
         .ambient = 1.1f});
    const auto redRock = [&](int variant) { return Rock(variant, kRedRock); };
    DressYard(site, "Depot", DepotBuilding);
    DressYard(site, "Mine", [&](int variant) { return variant % 3 == 0 ? Silo() : Heap(kRedRock); });
    DressYard(site, "Outpost",
              [](int variant) { return variant % 2 == 0 ? AdobeHouse(variant / 2) : DepotBuilding(variant); });
    DressYard(site, "Oil Field", [](int variant) { return variant % 2 == 0 ? StorageTank(variant / 2) : PumpJack(); });
    DressYard(site, "Bazaar", AdobeHouse);
    site.PutNear(WaterTower(), Beside(site, "Town", 34, -34));
    site.PutNear(WaterTower(), Beside(site, "Crossroads", -30, 30));
    Settle(site, {"Town", "Oasis"}, AdobeHouse);
    site.TerraceRoads(5, 9, AdobeHouse, Near(site.Map(), {"Crossroads"}, 60));

    site.Scatter({Beside(site, "Wells", -50, 60), {200, 200}}, 16, [](int) { return PumpJack(); });
    // Buttes spread at the foot, so they keep well away from the roads.
    for (const Vec2& place : Outline{{-170, 180},
                                     {-210, 270},
                                     {170, 180},
                                     {250, 130},
                                     {150, 275},
                                     {-490, 200},
                                     {-490, 390},
                                     {500, 150},
                                     {480, -340},
                                     {-480, -380},
                                     {170, -480},
                                     {-190, -115},
                                     {200, 500}}) {
        site.PutNear(Butte(site.Roll()), {{place.x, 0, place.y}, place.x});
    }
    site.Scatter({{{0, 0, -250}}, {1000, 260}}, 420, Palm, Groves);
    Fringe(site, 22, Cactus);
    Fringe(site, 40, redRock);
    Fringe(site, 9, [](int variant) { return Bush(variant, Color::Hex(0x9A9A55)); });
    site.Scatter(500, Cactus, Groves);
    site.Scatter(220, redRock);
    site.Finish();
}

void BuildForest() {
    constexpr Color kGranite = Color::Hex(0x93968F);
    Landform land = Grassland();
    land.hills = 30;
    land.peaks = 190;
    land.ground = Color::Hex(0x6A9C48);
    land.cliff = Color::Hex(0x7D8672);
    land.summit = Color::Hex(0xA9AEB0);
    land.fromWater =
        Either(River({{-40, -720}, {-20, -440}, {-30, -260}, {70, -140}, {10, -30}, {10, 130}, {110, 190}}, 18),
               Either(Lake({130, 185}, 62), Lake({130, -160}, 55)));
    Site site(*MapOf(kForest), land, {.verge = Color::Hex(0xA59B84), .bank = land.ground, .yard = Color::Hex(0xA19C8F)},
              {.sunAngles = {44, -50}, .horizon = Color::Hex(0xC8E0E8), .cloudCover = 0.5f});
    const auto cottage = [](int variant) { return Cottage(variant, false); };
    const auto boulder = [&](int variant) { return Rock(variant, kGranite); };
    DressYard(site, "Depot", DepotBuilding);
    DressYard(site, "Sawmill", [](int variant) { return variant % 3 == 0 ? Warehouse(3) : LogPile(); });
    DressYard(site, "Farm", [&](int variant) {
        return variant % 4 == 0 ? Silo() : variant % 4 == 1 ? Warehouse(8) : cottage(variant / 4);
    });
    DressYard(site, "Quarry", [&](int variant) { return variant % 3 == 0 ? boulder(3) : Heap(kGranite); });
    DressYard(site, "Logging Camp", [&](int variant) { return variant % 4 == 0 ? cottage(3) : LogPile(); });
    site.PutNear(Church(false), Beside(site, "Village", 36, 34, 180));
    Settle(site, {"Village", "Lakeside"}, cottage);
    for (const float x : {-140.0f, -60.0f, 40.0f}) site.PutNear(WindTurbine(site.Roll()), {{x, 0, 480}, 170});
    site.Put(SailingBoat(0), {{130, kWaterLevel, -150}, 40});
    site.Put(SailingBoat(1), {{120, kWaterLevel, 180}, 200});

    Fringe(
        site, 2.6f, [](int variant) { return variant % 2 == 0 ? AnyTree(variant / 2) : Conifer(variant / 2); }, Groves);
    Fringe(site, 9, AnyTree);
    Fringe(site, 16, GreenBush);
    Fringe(site, 70, boulder);
    site.Scatter(6000, Conifer, Groves);
    site.Finish();
}

void BuildSnow() {
    constexpr Color kSnowField = Color::Hex(0xE9F0F8);
    constexpr Color kSlate = Color::Hex(0x7C8592);
    Site site(*MapOf(kSnow),
              {.hills = 34,
               .rim = 60,
               .peaks = 260,
               .fromWater = Either(River({{-720, 130}, {-480, 80}, {-280, 75}, {-170, 160}}, 20),
                                   Either(Lake({-160, 170}, 55), Lake({170, -190}, 50))),
               .ground = kSnowField,
               .patches = Color::Hex(0xD8E4F2),
               .cliff = kSlate,
               .shore = Color::Hex(0xCFE4EE),
               .summit = kWhite,
               .shallows = Color::Hex(0xB5DDEA),
               .deep = Color::Hex(0x4E93B8)},
              {.asphalt = Color::Hex(0x646B76),
               .verge = Color::Hex(0xB9C2CD),
               .bank = kSnowField,
               .centreLine = Props::kLineYellow,
               .yard = Color::Hex(0xA4ABB4)},
              {.sunAngles = {36, 20},
               .sun = Color::Hex(0xFFF7F0),
               .zenith = Color::Hex(0x4C86CE),
               .horizon = Color::Hex(0xD3E1F0),
               .cloudCover = 0.55f,
               .ambient = 1.55f});
    const auto chalet = [](int variant) { return Cottage(variant, true); };
    const auto shed = [](int variant) { return variant % 3 == 0 ? Crates(variant / 3) : Warehouse(variant / 3, true); };
    DressYard(site, "Depot", shed);
    DressYard(site, "Fishery", [&](int variant) { return variant % 2 == 0 ? chalet(1) : shed(variant); });
    DressYard(site, "Research Base", [&](int variant) { return variant % 2 == 0 ? StorageTank(0) : shed(variant); });
    site.PutNear(Chimney(), Beside(site, "Pass", -44, 96));
    DressYard(site, "Power Station", [&](int variant) { return variant % 2 == 0 ? StorageTank(1) : shed(variant); });
    DressYard(site, "Ski Lodge",
              [&](int variant) { return variant % 2 == 0 ? chalet(variant / 2) : Flag(variant / 2); });
    site.PutNear(Church(true), Beside(site, "Chapel", 32, 0, -90));
    site.PutNear(Lighthouse(), {{-440, 0, 30}});
    Settle(site, {"Village", "Slopes", "Fjord"}, chalet);
    for (const float x : {-100.0f, -30.0f, 40.0f}) site.PutNear(WindTurbine(site.Roll()), {{x, 0, 450}, 190});

    Fringe(site, 7, SnowyConifer, Groves);
    Fringe(site, 45, [&](int variant) { return Rock(variant, kSlate); });
    Fringe(site, 25, [&](int variant) { return Bush(variant, kSnowField); });
    site.Scatter(3600, SnowyConifer, Groves);
    site.Finish();
}

}  // namespace Vrell::Content::Environments
