/*
 * Builds what stands on the water round a stunt course, and the fire rings and tunnel ribs along
 * its road. Sights() pairs each name with the water it takes and a builder. Sight::Add makes a
 * child object on the waterline under a spot and hands it to that builder, so builders count
 * heights from the water. Rings and ribs skip the table and take their height from the spot
 * itself.
 */
#include "content/missions/course/Sights.h"

#include <array>

#include <fmt/format.h>

#include "content/environments/Environments.h"
#include "content/props/CourseProps.h"
#include "content/props/Materials.h"
#include "content/props/Scenery.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSystem.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

constexpr Color kSteel = Color::Hex(0x4A5563);
constexpr Color kStone = Color::Hex(0x8E8A80);
constexpr float kIslandHeight = 1.4f;

/// Points on an upright circle about the origin, by degrees clockwise from its top.
Points Arc(float radius, float from, float to, int count) {
    // Both ends are included, so 13 points from -90 to 90 lie 15 degrees apart. A count of one
    // would divide zero by zero.
    Points points;
    for (int i = 0; i < count; ++i) {
        const float angle = glm::radians(Lerp(from, to, static_cast<float>(i) / static_cast<float>(count - 1)));
        points.push_back(radius * Vec3(std::sin(angle), std::cos(angle), 0));
    }
    return points;
}

/// Grass of that radius inside a beach, with rocks and palms about its edge.
void Island(SceneObject& place, float radius, int palms, int variant) {
    ShowOnce(place, [=](MeshBuilder& mesh) {
        mesh.Paint(Color::Hex(0xEBD9A6)).Lathe({}, kUp, {{radius + 7, -1}, {radius + 2, 0.8f}, {radius, 1.1f}}, 13);
        mesh.Paint(Color::Hex(0x7BA851))
            .Lathe({}, kUp, {{radius, 1.1f}, {radius - 1, kIslandHeight}, {0, kIslandHeight}}, 13);
    });
    const auto around = [&](int i, float distance) {
        // Steps of 137.5 degrees, the golden angle, spread the items without lining them up, and
        // the variant turns the whole pattern.
        return Spot{{}, 137.5f * static_cast<float>(i + variant)}.Moved(0, distance);
    };
    for (int i = 0; i < palms; ++i) {
        // Palms stand at three distances inside the grass, sunk 0.2 below its top at 1.4.
        Show(place, Scenery::Palm(variant + i), around(i, radius - 1.5f - static_cast<float>(i % 3)).Raised(1.2f));
    }
    for (int i = 0; i < 5; ++i)
        Show(place, Scenery::Rock(variant + i, kStone), around(i + 9, radius + 4).Raised(-0.3f));
}

void OnIsland(SceneObject& place, const Model& model, float radius, int variant) {
    Island(place, radius, 5, variant);
    Show(place, model, {kUp * kIslandHeight});
}

void Hull(SceneObject& place) {
    ShowOnce(place, [](MeshBuilder& mesh) {
        // Centred at 0.1 and 1.4 high, the hull ends at 0.8, where the cabin and the loads stand.
        mesh.Paint(Color::Hex(0x8A3B2E)).TaperedBox({0, 0.1f, 0}, {6.4f, 1.4f, 31}, {7, 34}, {}, 0.15f);
        mesh.Paint(Props::kLineWhite).Box({0, 2, -14}, {4, 2.4f, 3}, 0.2f);
        mesh.Use(Materials::NightGlow(), Color::Hex(0x9CC8E0)).Box({0, 2.5f, -14}, {4.05f, 0.6f, 2.4f});
    });
}

void Barge(SceneObject& place, int variant) {
    Hull(place);
    for (int i = 0; i < 8; ++i) {
        // Pairs share a row: i of 0 and 1 give z -8.4, 2 and 3 give -1.8, and the last two 11.4.
        const Spot spot{{i % 2 == 0 ? -1.4f : 1.4f, 0.8f, -8.4f + 6.6f * std::floor(static_cast<float>(i) / 2)}};
        Show(place, Scenery::Container(variant + i, Props::kShortContainerSize.z), spot);
    }
}

void Ferry(SceneObject& place, int variant) {
    Hull(place);
    for (int i = 0; i < 10; ++i) {
        Show(place, Scenery::Car(variant + i), {{0, 0.8f, -10 + 2.7f * static_cast<float>(i)}, 90});
    }
}

void Regatta(SceneObject& place, int variant) {
    const std::array<Spot, 4> boats{{{{-9, 0, -8}, 50}, {{8, 0, -10}, 65}, {{-5, 0, 10}, 40}, {{10, 0, 6}, 55}}};
    for (const Spot& boat : boats) Show(place, Scenery::SailingBoat(variant++), boat);
}

void Balloon(SceneObject& place, int variant) {
    Show(place, Scenery::Balloon(variant), {kUp * static_cast<float>(12 + 5 * (variant % 4))});
}

void Turbine(SceneObject& place, int variant) {
    ShowOnce(place, [](MeshBuilder& mesh) { mesh.Paint(Props::kLineYellow).Cylinder(-kUp, kUp * 3.0f, 3, 12, 0.2f); });
    Show(place, Scenery::WindTurbine(variant), {kUp * 3.0f});
}

void Crag(SceneObject& place, int variant) {
    const Model butte = Scenery::Butte(variant);
    // Scaled to 28 across whatever the variant's own width, which fits the 32 that the table
    // reserves.
    Show(place, butte, {-kUp}, 28 / butte.size.x);
}

}  // namespace

void Sight::Add(SceneObject& parent, const Spot& spot, int variant) const {
    // Only the spot's place and turn count; its height is dropped for that of the water.
    const Vec3 waterline = Flat(spot.position) + kUp * Environments::kWaterLevel;
    build(parent.AddChild(std::string(name), waterline, spot.Rotation()), variant);
}

const std::vector<Sight>& Sights() {
    using namespace Scenery;
    // The size should cover the builder's outline at the waterline. An island's beach falls from
    // 0.8 to -1 between radius + 2 and radius + 7, so it meets the water near radius + 4.2. For
    // the lighthouse that is 15.2 from the middle or 30.4 across, within its 32.
    static const std::vector<Sight> table{
        {"barge", {7, 34}, Barge},
        {"ferry", {7, 34}, Ferry},
        {"regatta", Vec2(30), Regatta},
        {"balloon", Vec2(16), Content::Balloon},
        {"turbine", Vec2(16), Turbine},
        {"crag", Vec2(32), Crag},
        {"ship", {28, 160}, [](SceneObject& place, int variant) { Show(place, ContainerShip(variant)); }},
        {"palms", Vec2(28), [](SceneObject& place, int variant) { Island(place, 9, 8, variant); }},
        {"lighthouse", Vec2(32), [](SceneObject& place, int variant) { OnIsland(place, Lighthouse(), 11, variant); }},
        {"cottage", Vec2(36),
         [](SceneObject& place, int variant) { OnIsland(place, Cottage(variant, false), 13, variant); }},
        {"bigWheel", Vec2(52), [](SceneObject& place, int variant) { OnIsland(place, BigWheel(), 21, variant); }},
        {"mast", Vec2(36), [](SceneObject& place, int variant) { OnIsland(place, TelevisionTower(), 13, variant); }},
    };
    return table;
}

void AddFireRing(SceneObject& parent, const Spot& spot) {
    constexpr float kRadius = 6.5f;
    if (!Renderer::IsStarted()) return;
    SceneObject& ring = parent.AddChild("Fire ring", spot.position + kUp * 3.5f, spot.Rotation());
    // In the ring's own coordinates, so that the posts end 1 m under the water: with the water at
    // 0 and the ring at 10, foot is -11.
    const float foot = Environments::kWaterLevel - 1 - ring.GetTransform().Position().y;
    ShowOnce(ring, [=](MeshBuilder& mesh) {
        mesh.Paint(kSteel).Mirrored([&] { mesh.Cylinder({kRadius + 0.4f, foot, 0}, {kRadius + 0.4f, 0.5f, 0}, 0.3f); });
        // The last of the 33 points falls on the first and closes the ring.
        mesh.Use(Materials::Lamp(), Color::Hex(0xFF8A2A)).Tube(Arc(kRadius, 0, 360, 33), 0.28f);
    });
    // Stops at 345, one step of 15 short of the top, or two flames would burn there.
    for (const Vec3& point : Arc(kRadius, 0, 345, 24)) {
        SceneObject& flame = ring.AddChild("Flame", point, LookRotation(kUp, kForward));
        flame.layer = Layers::kHiddenFromMinimap;
        ParticleSystem::Add(flame, {.rate = 18,
                                    .box = {1.2f, 0.3f, 1.2f},
                                    .lifetime = {0.4f, 0.8f},
                                    .speed = {1.5f, 3.5f},
                                    .size = {1.3f, 2},
                                    .growth = 0.3f,
                                    .startColor = Color::Hex(0xFFC23A),
                                    .endColor = Color::Hex(0xF03A10, 0.3f)});
    }
}

void AddTunnelRib(SceneObject& parent, const Spot& spot, float width, int number) {
    constexpr std::array kRainbow{0xFF5A5FU, 0xFF8A2AU, 0xFFD21FU, 0x3DD68CU, 0x35B8F0U, 0xA070F0U};
    constexpr float kSpringing = 4.5f;  // High enough for the camera to pass under a narrow rib.
    const float half = width / 2 + 0.7f;
    const std::uint32_t color = Variant(kRainbow, number);
    const auto shape = [=](MeshBuilder& mesh) {
        mesh.Paint(kSteel).Box({0, -0.9f, 0}, {2 * half + 0.8f, 0.5f, 0.7f}, 0.08f);
        Points rib = Arc(half, -90, 90, 13);
        // Legs run from the arch down to 0.7 below the road, into the crossbar, whose top is at
        // -0.65.
        rib.insert(rib.begin(), {-half, -kSpringing - 0.7f, 0});
        rib.emplace_back(half, -kSpringing - 0.7f, 0);
        mesh.Use(Materials::Lamp(), Color::Hex(color)).At(kUp * kSpringing, [&] { mesh.Tube(rib, 0.22f); });
    };
    // The name holds both values that the shape depends on, so differing ribs get differing names.
    Show(parent, {.name = fmt::format("Tunnel Rib {} {}", width, color), .shape = shape}, spot);
}

}  // namespace Vrell::Content
