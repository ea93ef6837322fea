/*
 * Builds the places where driving ends: a delivery, a parking bay or a finish line. Each goes
 * through AddDestination, which adds the step, a trigger zone with its component, confetti and a
 * camera for the celebration, a beacon, and the guidance along the route. The three functions at
 * the end differ in the component, the zone's size and what they add to it afterwards. BayOf works
 * out the ground under the rig, which is used for both the painted marking and the beacon's glow,
 * so the two agree.
 */
#include "content/missions/steps/Destinations.h"

#include "content/props/CourseProps.h"
#include "content/props/Materials.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/steps/flow/FlowSteps.h"
#include "game/utility/Layers.h"
#include "game/utility/TriggerEvents.h"
#include "game/world/destinations/InstantDestinations.h"
#include "game/world/destinations/ParkingPrecisionDestination.h"
#include "game/world/guidance/MinimapCheckpointPathRenderer.h"

using namespace Engine;
using namespace Vrell::LevelArchitecture;
using Vrell::UI::GameEventSystem;

namespace Vrell::Content {
namespace {

const Vec2 kTruckBay{4, 9.4f};
/// A truck that touches all four of these stands within about half a metre of the middle of a precise bay sideways,
/// and a metre lengthways.
constexpr std::array<Vec2, 4> kDetectors{Vec2{-1, -2}, Vec2{1, -2}, Vec2{-1, 2.3f}, Vec2{1, 2.3f}};
// Used as the side of the trigger and the diameter of its marker, so the disc shows where to
// touch.
constexpr float kDetectorSize = 0.7f;

SceneObject& AddConfetti(SceneObject& parent) {
    // Turned so that its forward axis points up, which lays the 5 by 8 box flat above the zone.
    SceneObject& object = parent.AddChild("Confetti", kUp * 4.0f, LookRotation(kUp, kForward));
    ParticleSystem::Add(object, {.loop = false,
                                 .rate = 0,
                                 .burst = 220,
                                 .box = {5, 8, 0},
                                 .spread = 50,
                                 .lifetime = {2.5f, 4},
                                 .speed = {6, 14},
                                 .acceleration = {0, -6, 0},
                                 .drag = 1.6f,
                                 .size = {0.18f, 0.32f},
                                 .spin = 400,
                                 .endColor = kWhite,
                                 .palette = {kGoalColor, kGuideColor, Props::kLineYellow, Color::Hex(0xFF5A5F), kWhite},
                                 .look = ParticleSettings::Look::Square});
    // Kept off until the destination, which holds it as its completeEffect, has use for it. The
    // burst must not be spent at the start.
    object.SetActive(false);
    return object;
}

/// A zone of that kind on the spot, with its celebration, and the step that it completes.
template <class Destination>
Destination& AddDestination(Mission& mission, const Route& route, const Spot& spot, const Vec3& size,
                            const Footprint& lit) {
    auto& step = mission.AddStep<MissionSystem::Steps::DestinationCompleteStep>("Destination", route);
    step.disableAfterComplete = false;  // The camera and the confetti have only just begun.
    // The zone is a child of the step, and the confetti and the camera are children of the zone,
    // so they are placed relative to the spot.
    SceneObject& zone = AddZone(step.Owner(), spot, size).Owner();
    auto& destination = zone.AddComponent<Destination>();
    destination.completeEffect = AddConfetti(zone);

    auto& camera = zone.AddChild("Camera", {9, 6.5f, 12}).AddComponent<VirtualCamera>();
    camera.lookAtOffset = kUp * 1.8f;
    camera.blendSeconds = 1.4f;
    // Starts inactive, so that it does not take the view while the player is still driving.
    camera.Owner().SetActive(false);
    destination.cam = camera;

    SceneObject& beacon = AddBeacon(step.Owner(), lit);
    // Since the step's object stays enabled after completion, the beacon would go on showing
    // unless it is turned off here.
    step.OnStepEndedEvent.Wire(&beacon, [&beacon] { beacon.SetActive(false); });
    PointAtWhilePlaying(step, zone.GetTransform());
    return destination;
}

void AddDetectors(ParkingPrecisionDestination& bay) {
    MeshBuilder disc;
    disc.Use(Materials::Lamp(), Props::kLineYellow).Cylinder({}, kUp * 0.08f, kDetectorSize / 2, 14);
    // One prop is made and added four times, instead of building the same mesh for every detector.
    const Prop marker = disc.ToProp();
    for (const Vec2& place : kDetectors) {
        SceneObject& object = AddZone(bay.Owner(), {{place.x, 0, place.y}}, {kDetectorSize, 1, kDetectorSize}).Owner();
        // Both lists are filled in the same turn, so the same index means the same detector and
        // its marker.
        bay.allDetectors.emplace_back(object.AddComponent<OnPlayerTriggerEvent>());
        bay.allDetectorsMeshes.emplace_back(marker.AddTo(object, "Marker"));
    }
}

}  // namespace

Footprint BayOf(const Course::Finish& finish) {
    const Spot origin = finish.rig.Origin();
    // Only the part of the trailer beyond the truck's bay counts. A trailer of 12 gives 10, so the
    // bay is 19.4 long with its centre 5 back. Its front edge stays at 4.7, just where it is
    // without a trailer.
    const float trailing = finish.rig.trailer ? finish.rig.trailer->length - 2 : 0;
    return {origin.Moved(0, -trailing / 2, finish.reverse ? 180 : 0), kTruckBay + Vec2(0, trailing)};
}

SceneObject& AddBeacon(SceneObject& parent, const Footprint& ground) {
    SceneObject& beacon = parent.AddChild("Beacon", ground.centre.position, ground.centre.Rotation());
    beacon.layer = Layers::kHiddenFromMinimap;
    const auto light = Material::Make({.unlit = true, .blending = Blending::Transparent, .doubleSided = true});
    const Vec3 half{ground.size.x / 2, 0, ground.size.y / 2};
    // Four corners, with the first repeated to close the loop. The sheet between two such rings
    // makes the glowing walls.
    const auto ring = [&](float y) {
        return Points{{-half.x, y, -half.z},
                      {half.x, y, -half.z},
                      {half.x, y, half.z},
                      {-half.x, y, half.z},
                      {-half.x, y, -half.z}};
    };
    MeshBuilder glow;
    // Raised a little so that it does not flicker against the ground.
    glow.Use(light, kGoalColor.WithAlpha(0.22f)).Quad(kUp * 0.06f, ground.size, kUp);
    glow.Gradient(kGoalColor.WithAlpha(0.55f), 0, kGoalColor.WithAlpha(0), 1.6f).Sheet({ring(0), ring(1.6f)});
    glow.AddTo(beacon, "Glow");

    MeshBuilder pin;
    pin.Use(Materials::Lamp()).Gradient(kGoalColor.Shaded(0.6f), 0, kGoalColor, 2.4f);
    // The cone has radius 0 at the bottom and widens upwards, so the pin points down at the spot,
    // with the ball on top.
    pin.Cone({}, kUp * 1.4f, 0, 0.66f, 12).Sphere(kUp * 1.7f, 0.75f, 12);
    MeshRenderer& look = pin.AddTo(beacon, "Pin", kUp * 5.0f);
    look.castShadows = false;
    look.Owner().layer = kGuideLayer;
    auto& bob = look.Owner().AddComponent<TweenAnimation>();
    bob.autoPlay = true;
    bob.make = [](Transform& moved) {
        // The target is a local height, not a distance. The pin is added at 5, so it bobs between
        // 5 and 5.8, taking 0.9 seconds each way.
        return Tween::MoveLocal(moved, kUp * 5.8f, 0.9f).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, Loop::Yoyo);
    };

    MeshBuilder dot;
    dot.Use(Material::Make({.unlit = true}), kGoalColor).Cylinder(kUp * 60.0f, kUp * 61.0f, 6, 16);
    dot.AddTo(beacon, "Map dot").Owner().layer = Layers::kMinimapOnly;
    return beacon;
}

BoxCollider& AddZone(SceneObject& parent, const Spot& spot, const Vec3& size) {
    SceneObject& object = parent.AddChild("Zone", spot.position, spot.Rotation());
    object.layer = Layers::kHiddenFromMinimap;
    auto& box = object.AddComponent<BoxCollider>();
    box.isTrigger = true;
    // Lifted by half its height, so that the box stands on the spot: with a height of 4 the centre
    // is at 2.
    box.center = kUp * (size.y / 2);
    box.size = size;
    return box;
}

void PaintBay(SceneObject& parent, const Course::Finish& finish) {
    const Footprint bay = BayOf(finish);
    Props::BayMarking(parent, bay.centre, bay.size);
}

void PointAtWhilePlaying(Mission::Step& step, Transform& target) {
    // Shared, because the handler wired below uses the list long after this function has returned.
    const auto path = std::make_shared<std::vector<Ref<Transform>>>();
    // The step must have been added with a route, and each leg needs at least one point, as its
    // first is read below.
    for (const RouteLeg& leg : step.Require<StepRoute>().route.legs) {
        std::vector<Spot> corners = Waypoints(leg.Line(), 0.5f, 1000);
        // The leg's start is put in front, so that the path drawn does not begin at the first
        // corner.
        corners.insert(corners.begin(), {leg.points.front().position});
        for (const Spot& corner : corners)
            path->emplace_back(step.Owner().AddChild("Way", corner.position).GetTransform());
    }
    step.onStepStart.Wire(&target, [&target, path] {
        GameEventSystem::TriggerActiveCheckpointUpdated(&target);
        // The minimap is asked for when the step starts and may be missing. The arrow is turned
        // either way.
        if (auto* minimap = MinimapCheckpointPathRenderer::Instance()) minimap->UpdatePath(*path);
    });
    step.OnStepEndedEvent.Wire([] {
        GameEventSystem::TriggerActiveCheckpointUpdated(nullptr);
        if (auto* minimap = MinimapCheckpointPathRenderer::Instance()) minimap->ClearPath();
    });
}

void AddDelivery(Mission& mission, const Route& route, const Course::Finish& finish) {
    PaintBay(mission.scenery, finish);
    // The zone is small and sits at the rig's origin, while the glow covers the ground of the
    // whole rig.
    auto& zone = AddDestination<CareerDestination>(mission, route, finish.rig.Origin(), {4, 4, 2}, BayOf(finish));
    auto& fanfare = zone.Owner().AddComponent<AudioSource>();
    fanfare.clip = Clip(Sound::Success);
    zone.OntriggerEvent.Wire(&fanfare, &AudioSource::Play);
}

void AddParkingBay(Mission& mission, const Route& route, const Course::Finish& finish) {
    PaintBay(mission.scenery, finish);
    const Spot origin = finish.rig.Origin();
    if (finish.kind == Course::Finish::Kind::Precise) {
        // Here the zone fills the truck's own bay, and the four detectors inside it judge how well
        // the truck stands.
        const Vec3 size{kTruckBay.x, 4, kTruckBay.y};
        AddDetectors(AddDestination<ParkingPrecisionDestination>(mission, route, origin, size, BayOf(finish)));
        return;
    }
    // The truck stops where it touches the zone, so that lies at the far end.
    auto& zone = AddDestination<InstantParkingDestination>(mission, route, origin, {2, 4, 1}, BayOf(finish));
    // Moves the zone along the bay and leaves its height alone. It is 1 deep, so it spans 2.7 to
    // 3.7 when driving in, and -3.2 to -2.2 in reverse. Both lie within the truck's bay, which
    // ends at 4.7 either way.
    zone.Require<BoxCollider>().center.z = finish.reverse ? -2.7f : 3.2f;
}

void AddFinishLine(Mission& mission, const Route& route, const Spot& line, float width) {
    Props::Arch(mission.scenery, line, width);
    // The lit strip is 3 deep, but the zone is a thin wall of 1, so completion comes at the line
    // itself.
    auto& zone = AddDestination<InstantStuntsDestination>(mission, route, line, {width, 8, 1}, {line, {width, 3}});
    // As much of a slide as a truck takes without rolling over.
    zone.lateralDriftForce = 2.5f;
    zone.angularDriftForce = 1.6f;
    // Replaces the position set in AddDestination, so it has to come after that call. From further
    // off, the view takes in the arch and the slide.
    zone.cam->GetTransform().SetLocalPosition({14, 7, 30});
}

}  // namespace Vrell::Content
