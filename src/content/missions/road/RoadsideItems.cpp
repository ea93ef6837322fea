/*
 * Turns a level's list of roadside items into sign gantries that check the passing truck and
 * pickups of cash, fuel or service. ReadRoadside thins the route to spots on open road, picks a
 * spot for each item by its share of them, and hands it to the reader that its key names. The
 * readers build nothing themselves: they take values out of the JSON and queue lambdas for the
 * plan's Setting phase. Those run later, so they capture the lane and numbers by copy. Pickups go
 * through one more stage, a template that the director's spawn addon gets, and which dresses the
 * object when it is made.
 */
#include "content/missions/road/RoadsideItems.h"

#include <algorithm>

#include "content/missions/Kinds.h"
#include "content/missions/steps/Destinations.h"
#include "content/props/CourseProps.h"
#include "content/props/Materials.h"
#include "content/props/Model.h"
#include "content/theme/Theme.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/ui/text/WorldText.h"
#include "game/graphics/MaterialIconProcessor.h"
#include "game/steps/addons/MomentAddons.h"
#include "game/world/roadside/DriveThroughs.h"
#include "game/world/roadside/PulsingLensFlare.h"

using namespace Engine;
using Vrell::LevelArchitecture::MissionSystem::Addons::ObjectSpawnMissionAddon;

namespace Vrell::Content {
namespace {

constexpr Color kGold = Color::Hex(0xFFC531);
constexpr Color kFuelBlue = Color::Hex(0x35B4F5);
constexpr Color kSignBlue = Color::Hex(0x1B4C96);

/// Where an item of the list goes.
struct Placing {
    // A reference, while the Placing itself lives for one turn of the loop in ReadRoadside.
    // Lambdas queued on the plan must copy what they need out of it.
    LevelPlan& plan;
    Spot lane;
};

// Attaches the icon processor before handing the text back, so that a caller can set strings with
// icon tags, such as the seat belt's.
WorldText& Lettering(SceneObject& parent, const Vec3& position, float size, const Color& color) {
    auto& text = parent.AddChild("Lettering", position).AddComponent<WorldText>();
    text.EditStyle().size = size;
    text.SetColor(color);
    text.Owner().AddComponent<UI::MaterialIconProcessor>().SetTextComponent(&text);
    return text;
}

/// A sign on an arm over the lane, and a round one on its mast, each lit from within.
CheckPost& AddPost(Mission& mission, const Spot& lane, const Color& rim, const std::string& symbol) {
    // Measured in the lane's own frame. The mast stands at x = 5.3, and the beams run from there
    // to x = -3.6, so that the board hangs centred over the lane.
    const Vec3 foot{5.3f, 0, 0};
    const Vec3 board{0, 7, -0.25f};
    const Vec3 disc{foot.x, 3.7f, -0.3f};
    SceneObject& root = mission.scenery.AddChild("Check post", lane.position, lane.Rotation());
    root.layer = Layers::kHiddenFromMinimap;

    MeshBuilder mesh;
    mesh.Paint(Color::Hex(0xA9B0B6)).Cylinder(foot - kUp, foot + kUp * 8.0f, 0.22f, 8);
    for (const float y : {6.5f, 7.5f}) mesh.Beam({foot.x, y, 0}, {-3.6f, y, 0}, Vec2(0.2f));
    mesh.Box(board, {8.3f, 2.1f, 0.16f}, 0.05f).Cylinder(disc, disc + kForward * 0.1f, 1.15f, 20);
    // The layers step towards the driver, along -kForward, so that none lies in the same plane as
    // another: this panel at 0.1, the blue at 0.14, the lettering at 0.2. The blue is 0.2 smaller
    // both ways, which leaves a white border of 0.1 around it.
    mesh.Use(Materials::Lamp(), kWhite).Quad(board - kForward * 0.1f, {8.2f, 2}, -kForward);
    mesh.Paint(kSignBlue).Quad(board - kForward * 0.14f, {8, 1.8f}, -kForward);
    mesh.At(disc, [&] {
        // The white disc has a radius of 0.86 against 1.12 here, so 0.26 of the rim's colour shows
        // as a ring. It also lies 0.04 further out, and the symbol further still.
        mesh.Paint(rim).Polygon(Section(Circle(1.12f, 20), Axis::Z, -0.03f), -kForward);
        mesh.Paint(kWhite).Polygon(Section(Circle(0.86f, 20), Axis::Z, -0.07f), -kForward);
    });
    mesh.Paint(Theme::kAccent).Sphere(foot + kUp * 8.2f, 0.25f, 8);
    mesh.AddTo(root, "Gantry");
    // Just the mast is made solid here. The board and beams overhead get no collider from this
    // function.
    AddSolid(root, foot, {0.45f, 8, 0.45f});
    Lettering(root, disc - kForward * 0.12f, 1.15f, Theme::kInk).SetText(symbol);
    // The line is a child of the scenery and not of the root, so its ends have to be turned from
    // lane to world coordinates first.
    Props::PaintedLine(mission.scenery, {lane.ToWorld({-3, 0, 0}), lane.ToWorld({3.4f, 0, 0})}, Props::kLineYellow);

    // Its beacon goes out with the trigger, when the truck has passed. The signs stay.
    SceneObject& trigger = AddZone(root, {}, {7, 5, 1}).Owner();
    // At the height of the painted sphere on the mast, but 0.4 in front of its centre. The
    // sphere's radius is 0.25, so the flare is not buried in it.
    auto& beacon = trigger.AddChild("Beacon", foot + Vec3(0, 8.2f, -0.4f)).AddComponent<LensFlare>();
    beacon.color = Theme::kAccent;
    beacon.brightness = 0;
    beacon.size = 0.6f;
    beacon.Owner().AddComponent<PulsingLensFlare>();

    auto& post = trigger.AddComponent<CheckPost>();
    // The board's lettering gets no string here. The post is given the text component to write to,
    // while the round sign's symbol is fixed above.
    post.textToset = Lettering(root, board - kForward * 0.2f, 1.2f, kWhite);
    return post;
}

void ReadSpeedPost(const Json& item, Placing& placing) {
    // The cast drops any fraction, so 50.9 becomes 50. The sign and the check share this one
    // number and cannot disagree.
    const auto limit = static_cast<int>(NumberIn(item["speedLimit"], 20, 120));
    placing.plan.Add(LevelPlan::Phase::Setting, [limit, lane = placing.lane](Mission& mission) {
        CheckPost& post = AddPost(mission, lane, Color::Hex(0xDD2B25), std::to_string(limit));
        post.checkSpeed = true;
        post.speedLimit = limit;
    });
}

void ReadBeltPost(const Json& item, Placing& placing) {
    // An item that says false adds no post, but it still counts in the list, so the even spacing
    // of the others is as if it stood there.
    if (!item["seatBelt"].As<bool>()) return;
    placing.plan.Add(LevelPlan::Phase::Setting, [lane = placing.lane](Mission& mission) {
        AddPost(mission, lane, kSignBlue, "<icon=seatbelt>").checkSeatBelt = true;
    });
}

// Works out height and turn from the clock on each frame instead of adding to them, so the motion
// does not drift with the frame rate. It overwrites the local position and angles of its object,
// and leaves the scale alone.
class Hovering : public Component {
protected:
    void OnFrame() override {
        // Swings between 2.45 and 2.95 above the parent.
        GetTransform().SetLocalPosition(kUp * (2.7f + 0.25f * std::sin(Time::Now() * 2.5f)));
        GetTransform().SetLocalEulerAngles({0, Repeat(Time::Now() * 110, 360), 0});
    }
};

void Coin(MeshBuilder& mesh) {
    mesh.Paint(kGold).Cylinder(kForward * -0.14f, kForward * 0.14f, 1.1f, 20, 0.05f);
    // Slightly thicker than the rim, 0.16 against 0.14, so that it stands out on both faces. The
    // star goes through both at 0.22.
    mesh.Paint(kGold.Shaded(0.78f)).Cylinder(kForward * -0.16f, kForward * 0.16f, 0.85f, 20);
    Outline star;
    for (int corner = 0; corner < 10; ++corner) {
        // Ten corners, 36 degrees apart, alternate between radius 0.7 and 0.3, which makes five
        // points. Corner 0 is at angle 0, where sine and cosine give (0, 0.7), so one point is
        // straight up.
        const float angle = kPi * static_cast<float>(corner) / 5;
        star.push_back(Vec2(std::sin(angle), std::cos(angle)) * (corner % 2 == 0 ? 0.7f : 0.3f));
    }
    mesh.Paint(Color::Hex(0xFFF0B0)).Extrude(star, Axis::Z, -0.22f, 0.22f);
}

void FuelCan(MeshBuilder& mesh) {
    // The last two points cut off the upper left corner, and the spout below comes out of that
    // slope.
    const Outline side{{-0.8f, -1}, {0.8f, -1}, {0.8f, 0.7f}, {-0.35f, 0.7f}, {-0.8f, 0.3f}};
    mesh.Paint(kFuelBlue).Extrude(side, Axis::Z, -0.3f, 0.3f, 0.08f);
    mesh.Tube({{-0.2f, 0.65f, 0}, {-0.1f, 1.05f, 0}, {0.55f, 1.05f, 0}, {0.65f, 0.65f, 0}}, 0.09f);
    mesh.Paint(kGold).Cylinder({-0.55f, 0.45f, 0}, {-0.85f, 0.85f, 0}, 0.17f);
    // The arc covers 240 degrees, and the point added after it closes the open 120 into the drop's
    // tip. The drop is deeper than the can, 0.34 against 0.3, so it shows on both sides.
    Outline drop = Arc({0, -0.38f}, 0.36f, 150, 390, 10);
    drop.emplace_back(0, 0.35f);
    mesh.Paint(kWhite).Extrude(drop, Axis::Z, -0.34f, 0.34f);
}

void Spanner(MeshBuilder& mesh) {
    // The arc covers 310 degrees, and the two points added at y = 0.68 run the outline down into
    // the gap. That forms a notch about 0.46 wide.
    Outline jaw = Arc({0, 0.75f}, 0.55f, 115, 425, 12);
    jaw.insert(jaw.end(), {{0.23f, 0.68f}, {-0.23f, 0.68f}});
    mesh.At({}, Euler(0, 0, -35), [&] {
        mesh.Paint(Theme::kGood).Box({0, -0.4f, 0}, {0.44f, 1.6f, 0.3f}, 0.08f);
        mesh.Paint(Color::Hex(0xEEF3F6)).Extrude(jaw, Axis::Z, -0.17f, 0.17f);
    });
}

Template Sparkle(const Color& color) {
    return Template::Of<SceneObject>("Sparkle", [color](SceneObject& object) {
        object.layer = Layers::kHiddenFromMinimap;
        // With a rate of 0 all particles come from the one burst. It does not loop, and
        // destroyWhenDone keeps spent effects from piling up in the scene.
        ParticleSystem::Add(object, {.loop = false,
                                     .duration = 0.1f,
                                     .destroyWhenDone = true,
                                     .rate = 0,
                                     .burst = 70,
                                     .spread = 180,
                                     .lifetime = {0.6f, 1.1f},
                                     .speed = {6, 16},
                                     .acceleration = {0, 7, 0},
                                     .drag = 2.5f,
                                     .size = {0.2f, 0.4f},
                                     .spin = 360,
                                     .palette = {color, color, kWhite},
                                     .look = ParticleSettings::Look::Square});
    });
}

/// A model that turns over a ring of light, and a dot on the minimap.
void DressPickup(BonusItems& pickup, void (*shape)(MeshBuilder&), const Color& color) {
    SceneObject& root = pickup.Owner();
    root.layer = Layers::kHiddenFromMinimap;
    // The box goes from the ground up to 4. It belongs to the root, so it stays still while the
    // model turns.
    auto& zone = root.AddComponent<BoxCollider>();
    zone.isTrigger = true;
    zone.center = kUp * 2.0f;
    zone.size = {4.4f, 4, 2};
    // All three effects get the same template, so the colour is right whichever kind of pickup
    // this is.
    pickup.particleEffectMoney = pickup.particleEffectFuel = pickup.particleEffectService = Sparkle(color);

    MeshBuilder model;
    // The material is chosen before the shape function runs, as the shapes only paint and add
    // geometry.
    shape(model.Use(Material::Make({.gloss = 0.5f, .nightGlow = kWhite.Shaded(0.7f)})));
    // Hovering goes on the model's own object. On the root it would carry the trigger and the ring
    // along with it.
    model.AddTo(root, "Model").Owner().AddComponent<Hovering>().GetTransform().SetLocalScale(Vec3(1.5f));

    MeshBuilder ring;
    ring.Use(Material::Make({.unlit = true, .blending = Blending::Transparent, .doubleSided = true}));
    // The profile is a vertical line at radius 2.2, so the lathe makes an open wall that fades out
    // at a height of 2. Being double-sided, its far side shows from within.
    ring.Gradient(color.WithAlpha(0.75f), 0, color.WithAlpha(0), 2).Lathe({}, kUp, {{2.2f, 0}, {2.2f, 2}}, 20);
    ring.AddTo(root, "Ring");

    MeshBuilder dot;
    dot.Use(Material::Make({.unlit = true}), color).Cylinder(kUp * 60.0f, kUp * 61.0f, 4.5f, 12);
    dot.AddTo(root, "Map dot").Owner().layer = Layers::kMinimapOnly;
}

void AddPickup(const Placing& placing, const Template& pickup) {
    // Off the middle of the lane, where the cab would hide it, but still in the way of a truck that keeps there.
    placing.plan.Add(LevelPlan::Phase::Setting, [pickup, lane = placing.lane.Moved(-2.6f, 0)](Mission& mission) {
        // The point takes the lane's position and direction, and the pickup is parented to it, so
        // the shapes above can be built around a local origin.
        Transform& point = mission.scenery.AddChild("Pickup point", lane.position, lane.Rotation()).GetTransform();
        // Pickups share one addon on the director. Each appends its entry, so earlier ones stay in
        // the list.
        mission.director.Owner().GetOrAddComponent<ObjectSpawnMissionAddon>().spawnOnStart.push_back(
            {.template_ = pickup, .spawnPoint = point, .parentToSpawnPoint = true});
    });
}

void ReadCash(const Json& item, Placing& placing) {
    const auto amount = static_cast<int>(NumberIn(item["cash"], 1, 5000));
    AddPickup(placing, Template::Of<BonusItems>("Cash", [amount](BonusItems& pickup) {
                  pickup.isMoney = true;
                  pickup.moneyToGive = amount;
                  DressPickup(pickup, Coin, kGold);
              }));
}

void ReadFuel(const Json& item, Placing& placing) {
    // Kept as a float, so half litres survive, unlike the cash, which is cut to a whole number.
    const float litres = NumberIn(item["fuel"], 1, 50);
    AddPickup(placing, Template::Of<BonusItems>("Fuel", [litres](BonusItems& pickup) {
                  pickup.isFuel = true;
                  pickup.fuelToGive = litres;
                  DressPickup(pickup, FuelCan, kFuelBlue);
              }));
}

void ReadService(const Json& item, Placing& placing) {
    if (!item["service"].As<bool>()) return;
    AddPickup(placing, Template::Of<BonusItems>("Service", [](BonusItems& pickup) {
                  pickup.isService = true;
                  DressPickup(pickup, Spanner, Theme::kGood);
              }));
}

/// The places on the level's way that are out of the yards, and far enough from junctions for a sign to be seen.
std::vector<Spot> OpenRoad(const LevelPlan& plan) {
    // Reads plan.map without a check, so the caller must have made sure that there is one. The
    // spots left keep their order along the way.
    constexpr float kClearance = Junction::kReach + 24;
    std::vector<Spot> spots = SpotsOf(Resampled(plan.Line(), 4));
    std::erase_if(spots, [&](const Spot& spot) {
        const auto isNear = [&](const Junction& each) {
            return glm::distance(each.position, spot.position) < kClearance;
        };
        const auto holds = [&](const Yard& yard) {
            // Taking absolute values folds the yard into one quarter, so one comparison for each
            // axis covers both sides. The margin is 4 beside the yard and a junction's reach at
            // its ends.
            const Vec3 local = glm::abs(yard.centre.ToLocal(spot.position));
            return local.x < yard.size.x / 2 + 4 && local.z < yard.size.y / 2 + Junction::kReach;
        };
        return std::ranges::any_of(plan.map->Junctions(), isNear) || std::ranges::any_of(plan.map->Yards(), holds);
    });
    return spots;
}

}  // namespace

void ReadRoadside(const Json& items, LevelPlan& plan) {
    static const std::vector<Kind<Placing>> kinds{{"speedLimit", ReadSpeedPost, {}},
                                                  {"seatBelt", ReadBeltPost, {}},
                                                  {"cash", ReadCash, {}},
                                                  {"fuel", ReadFuel, {}},
                                                  {"service", ReadService, {}}};
    const std::vector<Spot> road = plan.map && !plan.routes.empty() ? OpenRoad(plan) : std::vector<Spot>();
    // Without spots there is nothing to pick from, and road.size() - 1 below would wrap round on
    // zero.
    if (road.empty()) items.Fail("this level's way has no open road");

    const std::vector<Json> list = items.Items();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The middle of the item's equal part: four items get 0.125, 0.375, 0.625 and 0.875. An
        // item's own "at" takes the place of this.
        const float evenly = (static_cast<float>(i) + 0.5f) / static_cast<float>(list.size());
        const float share = NumberIn(list[i], "at", evenly, 0, 1);
        // The share counts open spots, not distance, so stretches taken out by OpenRoad are
        // skipped over. With 101 spots, a share of 0.125 gives 12.5, which rounds to index 13. A
        // share from 0 to 1 stays within the list.
        Placing placing{plan, road.at(std::lround(share * static_cast<float>(road.size() - 1)))};
        // The predicate names "at" because it has been read above and does not tell the kind of an
        // item.
        KindOf(list[i], kinds, [](std::string_view key) { return key == "at"; }).read(list[i], placing);
    }
}

}  // namespace Vrell::Content
