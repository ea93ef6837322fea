#include "content/environments/Builders.h"
#include "content/environments/Environments.h"
#include "content/props/CourseProps.h"
#include "content/props/Finishes.h"
#include "content/props/Noise.h"
#include "content/props/Scenery.h"

using namespace Engine;

namespace Vrell::Content::Environments {
namespace {

using namespace Scenery;

/// Calls `dress` with the middle of each side of a square about the origin, looking inwards.
void EachSide(float reach, const std::function<void(const Spot&)>& dress) {
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) dress(Spot{{}, yaw}.Moved(0, -reach));
}

/// A line along a side, that far behind it, on which buildings face inwards.
Points Frontage(const Spot& side, float halfLength, float behind) {
    return {side.ToWorld({-halfLength, 0, -behind}), side.ToWorld({halfLength, 0, -behind})};
}

}  // namespace

void BuildParkingYard() {
    constexpr float kFence = kParkingYardReach + 8;
    const Plot apron{{}, Vec2(2 * kFence + 2)};
    const RoadMap noRoads({});
    Landform land = Grassland();
    land.cells = 60;
    land.rim = 26;
    land.peaks = 90;
    Site site(noRoads, land, {}, {.sunAngles = {50, 40}}, {apron});
    Pave(apron, Finishes::Concrete(), Color::Hex(0x8B8E92), site.Ground());

    site.PutNear(WaterTower(), {{124, 0, 124}});
    site.PutNear(Chimney(), {{-60, 0, 155}});
    site.PutNear(Silo(), {{-124, 0, 120}, 135});
    site.PutNear(StorageTank(0), {{124, 0, -124}});
    site.PutNear(StorageTank(1), {{-124, 0, -124}});
    EachSide(kFence, [&](const Spot& side) {
        for (const float x : {-81.0f, -27.0f, 27.0f, 81.0f}) {
            site.Fence(side.ToWorld({x - 27, 0, 0}), side.ToWorld({x + 27, 0, 0}));
            site.PutFloodlight(side.Moved(x, -0.7f));
            site.Put(Container(site.Roll(), Props::kContainerSize.z), side.Moved(x + 12, 2.5f, 90));
            site.Put(Crates(site.Roll()), side.Moved(x - 8, 2.5f));
            for (const float space : {-20.0f, -17.0f}) site.Put(Car(site.Roll()), side.Moved(x + space, 3.2f, 180));
        }
        const Plot border{side.Moved(0, 7).Raised(0.012f), {2 * (kFence - 7), 0.3f}};
        site.Ground().Draw(Finishes::RoadPaint(), border.Corners(), Props::kLineYellow);
        site.Terrace(Frontage(side, kFence, 4), 4, [](int variant) {
            return variant % 6 == 0 ? Broadleaf(variant / 6) : DepotBuilding(variant / 6);
        });
    });
    site.Terrace(Frontage(Spot{{0, 0, 200}, 180}, 130, 0), 22, Tower);
    site.Terrace(Frontage(Spot{{165, 0, 0}, -90}, 130, 0), 8, TownBlock);
    site.Scatter({{}, Vec2(340)}, 420, Broadleaf);
    site.Scatter(900, AnyTree, Groves);
    site.Finish();
}

void BuildStuntArena() {
    constexpr float kShore = kStuntArenaReach + 42;
    const RoadMap noRoads({});
    Landform land = Grassland();
    land.cells = 84;
    land.rim = 50;
    land.peaks = 230;
    land.shore = Color::Hex(0xEBD9A6);
    land.shallows = Color::Hex(0x6CD0CC);
    land.deep = Color::Hex(0x2590B8);
    land.fromWater = [](const Vec2& place) {
        const float outside = glm::length(glm::max(glm::abs(place) - kStuntArenaReach, 0.0f));
        return outside - 6 - 8 * Noise(place / 50.0f);
    };
    Site site(noRoads, land, {}, {.sunAngles = {46, 25}, .cloudCover = 0.4f, .fogEnd = 3200});

    site.PutNear(BigWheel(), {{170, 0, kShore + 22}});
    site.PutNear(Lighthouse(), {{-kShore + 6, 0, kShore - 6}});
    EachSide(kShore, [&](const Spot& side) {
        for (const float x : {-100.0f, -50.0f, 0.0f, 50.0f, 100.0f}) {
            site.Put(Grandstand(site.Roll()), side.Moved(x * 1.3f, -12), 1.3f);
        }
        for (const float x : {-170.0f, 170.0f}) site.Put(Floodlight(), side.Moved(x, -2), 2);
        site.Terrace(Frontage(side, kStuntArenaReach, -2), 16, Flag);
        site.Put(SailingBoat(site.Roll()), side.Moved(210, 32, 80).Raised(kWaterLevel));
        site.Put(Balloon(static_cast<int>(side.yaw) / 90), side.Moved(-70, 20).Raised(65 + side.yaw / 9));
        site.Put(Balloon(site.Roll()), side.Moved(150, -60).Raised(110 - side.yaw / 9));
        site.Scatter({side.Moved(0, -12), {2 * kShore, 30}}, 70, Palm);
    });
    site.Terrace(Frontage(Spot{{kShore + 40, 0, 0}, -90}, 160, 0), 26, Tower);
    site.Scatter(2200, AnyTree, Groves);
    site.Finish();
}

}  // namespace Vrell::Content::Environments
