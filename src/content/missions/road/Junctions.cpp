/*
 * Puts traffic lights at the crossroads of a level's road map and shows the head that the truck
 * approaches on the HUD. ReadLights picks the junctions and the closed ones while the level is
 * read, and its lambda builds them once there is a Mission. Each junction becomes one network with
 * a head per approach, and all networks hang on one controller. Junctions are referred to by their
 * index in the list from Crossroads, so the networks must be added in that same order.
 */
#include "content/missions/road/Junctions.h"

#include <algorithm>

#include "content/missions/steps/Destinations.h"
#include "content/props/Materials.h"
#include "content/props/Model.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/utility/TriggerEvents.h"
#include "game/world/roadside/TrafficLights.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

constexpr float kApproachLength = 70;
constexpr float kViewDistance = 190;

// In the space of a stop line. The mast stands a little past it, where a waiting driver can still see the lamps.
const Vec3 kFoot{5.3f, 0, 1.5f};
// Centres of the two housings: one hangs over the lane from the beam, the other sits on the mast,
// at the same x as kFoot.
const std::array<Vec3, 2> kHousings{Vec3{0.4f, 6.4f, 1.25f}, Vec3{5.3f, 3.6f, 1.15f}};
constexpr float kLampSpacing = 0.68f;
constexpr float kLampRadius = 0.27f;
/// From the top.
constexpr std::array kLampColors{Color::Hex(0xFF3B30), Color::Hex(0xFFB020), Color::Hex(0x2BF08A)};

void AddLenses(MeshBuilder& mesh, int lamp, float proud) {
    for (const Vec3& housing : kHousings) {
        const Vec3 centre = housing + kUp * (kLampSpacing * static_cast<float>(1 - lamp));
        mesh.At(centre, [&] { mesh.Polygon(Section(Circle(kLampRadius, 10), Axis::Z, -proud), -kForward); });
    }
}

/// The meshes that all heads share.
struct HeadProps {
    Prop mast;
    std::array<Prop, 3> lamps;

    HeadProps() {
        MeshBuilder mesh;
        const Vec3 top = kFoot + kUp * 7.0f;
        mesh.Paint(Color::Hex(0x454D57)).Cone(kFoot - kUp, top, 0.19f, 0.13f, 6);
        mesh.Beam(top - kUp * 0.2f, {0.2f, 6.8f, kFoot.z}, Vec2(0.16f));
        for (const Vec3& housing : kHousings) {
            mesh.Paint(Color::Hex(0x16191D)).Box(housing, {0.76f, 2.15f, 0.36f});
            mesh.Paint(Color::Hex(0xF2BE2C)).Box(housing + kForward * 0.1f, {0.98f, 2.37f, 0.05f});
        }
        for (int lamp = 0; lamp < 3; ++lamp) {
            // The dark lens is part of the mast's mesh and is always there. The lit one is a prop
            // of its own, so that it can be switched, and stands 0.05 further out, so that it
            // covers the dark one instead of fighting with it for the same depth.
            AddLenses(mesh.Paint(kLampColors.at(lamp).Shaded(0.25f)), lamp, 0.2f);
            MeshBuilder lit;
            AddLenses(lit.Use(Materials::Lamp(), kLampColors.at(lamp)), lamp, 0.25f);
            lamps.at(lamp) = lit.ToProp();
        }
        mast = mesh.ToProp();
    }
};

SceneObject& AddLamp(SceneObject& head, const HeadProps& props, int lamp) {
    MeshRenderer& lens = props.lamps.at(lamp).AddTo(head, "Lamp");
    lens.drawDistance = kViewDistance;
    return lens.Owner();
}

/// The HUD repeats the head while the truck is in its lane and coming towards it.
void MirrorOnApproach(TrafficLightSystem& head) {
    const Spot middle{{0, 0, -kApproachLength / 2}};
    // The zone is centred 35 behind the stop line, so it reaches from 70 before the line up to the
    // line itself.
    auto& zone = AddZone(head.Owner(), middle, {6, 5, kApproachLength}).Owner().AddComponent<OnPlayerTriggerEvent>();
    zone.ShouldInvoke = true;
    zone.onEnterTrigger.Wire(&head, [&head] {
        const CarController* truck = PlayerVehicles::Active();
        // Both headings are compared, so a truck that leaves the junction through this zone, at
        // about 180 degrees, or crosses it at 90, does not switch the HUD.
        if (!truck || Angle(truck->GetTransform().Forward(), head.GetTransform().Forward()) > 80) return;
        if (auto* mirror = FindFirst<TrafficLightUI>(Inactive::Include)) mirror->ToggleLights(true, &head);
    });
    zone.onExitTrigger.Wire(&head, [&head, &zone] {
        // An exit counts only once nothing of the player is left in the zone.
        auto* mirror = zone.HoldsPlayer() ? nullptr : FindFirst<TrafficLightUI>(Inactive::Include);
        // Another head may have taken over the HUD by now, and its display must not be cleared
        // from here.
        if (mirror && mirror->trafficLightSystem.Get() == &head) mirror->ToggleLights(false, nullptr);
    });
}

TrafficLightSystem& AddHead(SceneObject& junction, const Spot& stopLine, const HeadProps& props) {
    SceneObject& object = junction.AddChild("Traffic light", stopLine.position, stopLine.Rotation());
    MeshRenderer& mast = props.mast.AddTo(object, "Mast");
    mast.isStatic = true;
    mast.drawDistance = kViewDistance;
    AddSolid(object, kFoot, {0.35f, 7, 0.35f});

    auto& head = object.AddComponent<TrafficLightSystem>();
    head.controlledByNetwork = true;
    head.Red = {AddLamp(object, props, 0)};
    head.Yellow = {AddLamp(object, props, 1)};
    head.Green = {AddLamp(object, props, 2)};
    MirrorOnApproach(head);
    return head;
}

void BuildLights(SceneObject& parent, const RoadMap& map, const std::vector<std::string>& junctions,
                 const std::vector<int>& closed) {
    const HeadProps props;
    SceneObject& root = parent.AddChild("Traffic lights");
    root.layer = Layers::kHiddenFromMinimap;
    auto& controller = root.AddComponent<TrafficLightController>();
    for (const std::string& name : junctions) {
        auto& network = root.AddChild(name).AddComponent<TrafficLightNetwork>();
        for (const Roadside& approach : map.Approaches(name)) {
            // The sign is dropped, so northbound and southbound lanes share a group. A lane due
            // east has z 0 and goes to the perpendicular one.
            const bool runsNorth = std::abs(approach.lane.Forward().z) > 0.5f;
            auto& group = runsNorth ? network.trafficLightsParallel : network.trafficLightsPerpendicular;
            group.emplace_back(AddHead(network.Owner(), approach.lane, props));
        }
        controller.allLights.emplace_back(network);
    }
    // Runs after the loop, because the indices refer to the networks that it has added.
    for (const int index : closed) controller.CloseLights(index);
}

/// Where three or more roads meet. A yard's gate needs no lights.
std::vector<std::string> Crossroads(const RoadMap& map) {
    std::vector<std::string> names;
    for (int index = 0; HasIndex(map.Junctions(), index); ++index) {
        const Junction& junction = map.Junctions()[index];
        // A junction needs three arms in use, and no yard may be attached to its index.
        if (std::ranges::count(junction.arms, true) >= 3 &&
            std::ranges::count(map.Yards(), index, &Yard::junction) == 0)
            names.push_back(junction.name);
    }
    return names;
}

/// The indices of the junctions that a list does not name.
std::vector<int> AllBut(const Json& list, const std::vector<std::string>& junctions) {
    for (const Json& name : list.Items()) {
        // The failure is reported on the name itself. A junction that exists but is no crossroads
        // is refused too.
        if (std::ranges::count(junctions, name.As<std::string>()) == 0) name.Fail("expected a crossroads");
    }
    const auto named = list.As<std::vector<std::string>>();
    std::vector<int> others;
    for (int index = 0; HasIndex(junctions, index); ++index) {
        // With the crossroads A, B and C, a list that names only B gives 0 and 2. An empty list
        // gives all three.
        if (std::ranges::count(named, junctions[index]) == 0) others.push_back(index);
    }
    return others;
}

}  // namespace

void ReadLights(const Json& value, LevelPlan& plan) {
    if (!plan.map) value.Fail("this environment has no roads");
    // False adds no lights. True builds them at all crossroads with none closed, while a list
    // still builds them all but closes those it leaves out.
    if (!value.IsArray() && !value.As<bool>()) return;
    const std::vector<std::string> junctions = Crossroads(*plan.map);
    const std::vector<int> closed = value.IsArray() ? AllBut(value, junctions) : std::vector<int>();
    plan.Add(LevelPlan::Phase::Setting, [map = plan.map, junctions, closed](Mission& mission) {
        BuildLights(mission.scenery, *map, junctions, closed);
    });
}

}  // namespace Vrell::Content
