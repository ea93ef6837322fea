#include "content/environments/Builders.h"
#include "content/environments/Environments.h"
#include "content/props/Finishes.h"
#include "content/props/Scenery.h"

using namespace Engine;

namespace Vrell::Content::Environments {
namespace {

using namespace Scenery;

constexpr float kRiverLine = 45;  ///< Its z through the city.

constexpr Color kPaving = Color::Hex(0xB9B5AB);
const Plot kPark{{{-160, 0, -120}}, {136, 136}};
const Plot kSquare{{{160, 0, 210}}, {136, 136}};
const Plot kDowntown{{{160, 0, -200}}, {300, 300}};
const Plot kTown{{{0, 0, -35}}, {870, 720}};

bool IsRiverside(const Vec3& point) {
    return std::abs(point.z - kRiverLine) < 80;
}

bool IsGreen(const Vec3& point) {
    return IsRiverside(point) || kPark.DistanceTo(point) < 6 || kTown.DistanceTo(point) > 0;
}

float BuiltUp(const Vec3& point) {
    return IsGreen(point) || kSquare.DistanceTo(point) == 0 ? 0 : 1;
}

Landform CityLand() {
    Landform land = Grassland();
    land.rim = 30;
    land.peaks = 110;
    land.fromWater = River({{-720, 190}, {-540, kRiverLine}, {540, kRiverLine}, {720, -110}}, 56);
    land.repaint = [](const Vec3& point, const Color& color) { return IsGreen(point) ? color : kPaving.Shaded(0.92f); };
    return land;
}

void Footpath(Site& site, const Plot& path) {
    if (site.Claim(path)) site.Ground().Draw(Finishes::Slabs(), path.Corners(), Color::Hex(0xD8C9A8));
}

/// Four walks with benches and trees, which meet at a fountain.
void LayOutGarden(Site& site, const Plot& garden) {
    const Spot middle = garden.centre.Raised(-0.06f);
    Footpath(site, {middle, {28, 28}});
    site.Put(Fountain(), middle);
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Spot walk = middle.Moved(0, 0, yaw);
        Footpath(site, {walk.Moved(0, 41), {6, 54}});
        for (const float along : {22.0f, 40.0f, 58.0f}) {
            for (const float side : {-1.0f, 1.0f}) {
                site.Put(Bench(), walk.Moved(side * 3.6f, along, -90 * side));
                site.TryPut(Broadleaf(site.Roll()), walk.Moved(side * 7.5f, along + 6));
            }
        }
    }
}

void AddLandmarks(Site& site) {
    LayOutGarden(site, kPark);
    site.Scatter(kPark, 70, Broadleaf);
    site.Scatter(kPark, 60, GreenBush);

    LayOutGarden(site, kSquare);
    site.PutNear(Church(false), kSquare.centre.Moved(-38, -42, 180));
    site.TryCarPark({kSquare.centre.Moved(38, -56), {44, 18}});
    site.TryCarPark({kSquare.centre.Moved(-38, 56), {44, 18}});
    site.PutNear(TelevisionTower(), kSquare.centre.Moved(36, 36));

    site.PutNear(BigWheel(), {{-80, 0, 108}});
    site.PutNear(Church(false), {{-80, 0, -392}});
    for (const float x : {-370.0f, -290.0f, -150.0f, -20.0f, 190.0f, 300.0f}) {
        site.Put(SailingBoat(site.Roll()), {{x, kWaterLevel, kRiverLine + 18 * std::sin(x)}, 70 + x});
    }
}

void AddYards(Site& site) {
    site.PutNear(Chimney(), {{-362, 0, 246}});
    site.PutNear(Chimney(), {{-362, 0, 232}});
    site.PutNear(WaterTower(), {{-276, 0, -244}});
    for (const char* name : {"Depot", "Warehouse", "Station"}) DressYard(site, name, DepotBuilding);
    DressYard(site, "Market", [](int variant) { return variant % 4 == 0 ? Crates(variant) : TownBlock(variant / 4); });
    DressYard(site, "Factory", [](int variant) { return variant % 3 == 0 ? Silo() : Warehouse(variant); });
    DressYard(site, "Building Site", [](int variant) {
        return variant % 3 == 0   ? Heap(Color::Hex(0xC9AE7C))
               : variant % 3 == 1 ? Crates(variant / 3)
                                  : Tower(variant / 3);
    });
}

void AddStreets(Site& site) {
    int count = 0;
    site.AlongRoads(Road::kVergeEdge + 10, 110, [&](const Spot& spot) {
        if (++count % 7 == 0 && BuiltUp(spot.position) > 0) site.TryCarPark({spot, {30, 18}});
    });
    site.TerraceRoads(0.3f, 0.6f, TownBlock, BuiltUp);

    site.LightJunctions();
    site.AlongRoads(Site::kLampOffset, 38, [&](const Spot& spot) {
        site.PutStreetLamp(spot);
        const Spot beside = spot.Moved(9, 0).Raised(0.1f);
        if (std::abs(spot.position.z - kRiverLine) < 62) return;
        if (++count % 9 == 0) {
            site.Put(BusShelter(), beside);
        } else if (count % 3 != 0) {
            site.Put(Broadleaf(site.Roll()), beside.Moved(0, 0.6f, static_cast<float>(count * 50)), 0.85f);
        }
    });
}

/// Towers inside the blocks, and more beyond the last street to make a skyline.
void AddTowers(Site& site) {
    constexpr float kPitch = 40;
    for (int column = -13; column <= 13; ++column) {
        for (int row = -13; row <= 11; ++row) {
            const Spot spot{Vec3(column, 0, row) * kPitch + Vec3(20, 0, 20)};
            const int roll = site.Roll();
            const float outside = kTown.DistanceTo(spot.position);
            if (outside > 0 && outside < 90 && !IsRiverside(spot.position) && roll % 5 < 2) {
                site.TryPut(Tower(roll / 5), spot);
            } else if (BuiltUp(spot.position) > 0) {
                const bool isTall = roll % 10 < (kDowntown.DistanceTo(spot.position) == 0 ? 8 : 1);
                site.TryPut(isTall ? Tower(roll / 10) : TownBlock(roll / 10), spot);
            }
        }
    }
}

}  // namespace

void BuildCity() {
    Site site(*MapOf(kCity), CityLand(), {.bank = kPaving.Shaded(0.92f), .hasKerbs = true}, {});
    AddLandmarks(site);
    AddYards(site);
    AddStreets(site);
    AddTowers(site);
    for (const Junction& junction : site.Map().Junctions()) site.Scatter({{junction.position}, {56, 56}}, 9, Broadleaf);
    site.Scatter({{{0, 0, kRiverLine}}, {1000, 150}}, 420, Broadleaf);
    site.Scatter(1300, AnyTree, [](const Vec3& point) { return kTown.DistanceTo(point) > 0 ? Groves(point) : 0; });
    site.Finish();
}

}  // namespace Vrell::Content::Environments
