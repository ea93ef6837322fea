#include "content/missions/steps/DrivingSteps.h"

#include "content/missions/Guidance.h"
#include "content/missions/course/Pieces.h"
#include "content/missions/steps/Destinations.h"
#include "engine/physics/Collider.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/steps/flow/FlowSteps.h"
#include "game/steps/objectives/TriggerObjectiveStep.h"
#include "game/utility/Layers.h"
#include "game/vehicles/StopPlayer.h"

using namespace Engine;
using namespace Vrell::LevelArchitecture::MissionSystem;

namespace Vrell::Content {
namespace {

constexpr Course::Style kYardStyle{.speed = 6};
constexpr float kRoadSpeed = 60;  // km/h
/// How far from a yard's fence a rear axle must stay for the nose to swing clear of it.
constexpr float kFenceRoom = 5;
constexpr float kGateHeight = 6;

/// It reaches out through the gate side a little, since a truck that has just arrived stands there.
Footprint DrivableGround(const Yard& yard) {
    return Footprint{yard.centre.Moved(0, -kFenceRoom / 2 - 1), yard.size}.Grown(-kFenceRoom, -kFenceRoom / 2 + 1);
}

/// The fence on either side of the gate.
std::vector<Footprint> FrontFences(const Yard& yard) {
    const Vec2 size{(yard.size.x - Yard::kGateWidth) / 2 + 2, 2};
    const float aside = (yard.size.x + Yard::kGateWidth) / 4;
    return {{yard.Gate().Moved(-aside, 0), size}, {yard.Gate().Moved(aside, 0), size}};
}

/// Brings the rear axle to `goal`, the last `straight` metres in line with it.
void Approach(Course& course, const Spot& goal, float straight, const Json& entry, const LevelPlan& plan) {
    const Yard& yard = YardAt(entry, plan);
    std::ranges::copy(FrontFences(yard), std::back_inserter(course.avoided));
    for (const Course::Solid& solid : plan.taken) course.avoided.push_back(solid.ground);
    const Vec3 offset = course.Here().ToLocal(goal.position);
    const bool isAhead =
        offset.z >= 0 && std::abs(offset.x) < 0.2f && std::abs(DeltaAngle(course.Here().yaw, goal.yaw)) < 1;
    if (isAhead) return course.Advance(offset.z);
    if (!course.GoTo(goal.Moved(0, -straight), DrivableGround(yard))) {
        entry.Fail(fmt::format("there is no room in '{}' to get there", yard.name));
    }
    course.Advance(straight);
}

float LiningUp(const Rig& rig) {
    return rig.trailer ? 14 : 6;
}

/// To a spot in the yard, and from there along the step's "pieces" if it has any.
Course Manoeuvre(const Spot& goal, const Json& place, const Json& step, const LevelPlan& plan) {
    const Yard& yard = YardAt(step, plan);
    Course course = CourseTo(goal, place, plan);
    if (const auto pieces = step.Find("pieces")) ReadPieces(*pieces, GroundPieces(), course, DrivableGround(yard));
    course.finish = {.rig = course.GetRig(), .reverse = course.IsReversing()};
    return course;
}

/// Degrees downhill where a line passes a place, so that a truck which is reset there lands on all its wheels.
float PitchAt(const Points& line, const Vec3& place) {
    const auto nearest =
        std::ranges::min_element(line, {}, [&](const Vec3& point) { return glm::distance(point, place); });
    const Vec3 way =
        *(line.end() - nearest > 1 ? nearest + 1 : nearest) - *(nearest == line.begin() ? nearest : nearest - 1);
    return -glm::degrees(std::asin(Normalized(way).y));
}

/// The first is in the gate of the yard that is left, if any: how to get there is up to the player.
std::vector<Footprint> RoadGates(Points line, const Yard* left) {
    const Vec2 size{2 * Road::kHalfWidth, 1};
    std::vector<Footprint> gates;
    if (left) {
        const auto isOut = [&](const Vec3& point) { return left->Gate().ToLocal(point).z < -1; };
        line.erase(line.begin(), std::find_if(line.begin(), line.end() - 2, isOut));
        gates.push_back({left->Gate().Moved(0, 0, 180), {Yard::kGateWidth, 1}});
    }
    for (const Spot& spot : Waypoints(line, 5, 75)) gates.push_back({spot, size});
    return gates;
}

SceneObject* PlayerTruck() {
    const CarController* truck = PlayerVehicles::Active();
    return truck ? &truck->Owner() : nullptr;
}

}  // namespace

const Yard& YardAt(const Json& entry, const LevelPlan& plan) {
    if (!plan.yard) entry.Fail("needs a yard, and the step before it ends out on the road");
    return *plan.yard;
}

Course CourseTo(const Spot& goal, const Json& entry, const LevelPlan& plan) {
    Course course(plan.rig, kYardStyle);
    Approach(course, Rig::At(goal).axle, LiningUp(plan.rig), entry, plan);
    return course;
}

Route TripThrough(const Json& places, float speed, LevelPlan& plan) {
    if (!plan.map) places.Fail("this environment has no roads");
    const auto names = places.As<std::vector<std::string>>();
    if (names.empty()) places.Fail("expected at least one place");
    if (plan.yard) plan.trip = {plan.yard->name};

    // The roads are asked for the whole trip, since the way on from a junction depends on the way to it.
    Points road;
    try {
        const float driven = plan.trip.size() > 1 ? LengthOf(plan.map->Route(plan.trip)) : 0;
        plan.trip.insert(plan.trip.end(), names.begin(), names.end());
        road = plan.map->Route(plan.trip);
        const float spacing = LengthOf(road) / static_cast<float>(road.size() - 1);
        // A trip that doubles back to where it began can be shorter than what was driven of it.
        const auto done = std::min(road.size(), static_cast<std::size_t>(std::ceil(driven / spacing)));
        road.erase(road.begin(), road.begin() + static_cast<std::ptrdiff_t>(done));
    } catch (const std::invalid_argument& failure) {
        places.Fail(failure.what());
    }
    if (road.size() < 2) places.Fail("leads nowhere");

    Course course(plan.rig, kYardStyle);
    if (plan.yard) Approach(course, SpotAlong(road, 0), LiningUp(plan.rig), places, plan);
    course.style.speed = speed;
    course.Follow(road);
    plan.yard = plan.map->FindYard(names.back());
    return plan.Drive(course);
}

Steps::CheckpointSequenceStep& AddCheckpoints(Mission& mission, const Route& route,
                                              const std::vector<Footprint>& gates) {
    auto& step = mission.AddStep<Steps::CheckpointSequenceStep>("Checkpoints", route);
    step.requirePlayerVehicle = true;
    step.gizmoColor = kGuideColor.WithAlpha(0.4f);
    // They outlast the step, since a reset goes back to the last one cleared.
    SceneObject& holder = mission.scenery.AddChild("Checkpoints");
    holder.layer = Layers::kHiddenFromMinimap;
    const Points line = route.Line();
    for (const Footprint& gate : gates) {
        const Spot& spot = gate.centre;
        const Quat rotation = Euler(PitchAt(line, spot.position), spot.yaw, 0);
        SceneObject& object =
            holder.AddChild(fmt::format("Checkpoint {}", step.checkpoints.size() + 1), spot.position, rotation);
        auto& box = object.AddComponent<BoxCollider>();
        box.isTrigger = true;
        box.center = kUp * (kGateHeight / 2 + 0.2f);
        box.size = {gate.size.x, kGateHeight, gate.size.y};
        step.checkpoints.emplace_back(box);
    }
    return step;
}

void ReadDrive(const Json& step, LevelPlan& plan) {
    const float speed = NumberIn(step, "speed", kRoadSpeed, 10, 100) / kKmhPerMetrePerSecond;
    const Yard* from = plan.yard;
    const Route route = TripThrough(step["drive"], speed, plan);
    plan.Add([route, from](Mission& mission) { AddCheckpoints(mission, route, RoadGates(route.Line(), from)); });
}

void ReadPullUp(const Json& step, LevelPlan& plan) {
    PullUpAt(ReadSpot(step["pullUp"], YardAt(step, plan).centre), step, plan);
}

void PullUpAt(const Spot& goal, const Json& entry, LevelPlan& plan) {
    const Course course = Manoeuvre(goal, entry, entry, plan);
    plan.Add([route = plan.Drive(course), finish = *course.finish](Mission& mission) {
        auto& step = mission.AddStep<TriggerObjectiveStep>("Pull up", route);
        const Spot stand = finish.rig.Origin();
        Transform& pose = mission.scenery.AddChild("Stand", stand.position, stand.Rotation()).GetTransform();
        step.targetTrigger = AddZone(step.Owner(), stand, {5, 4, 5});
        step.showVisualsInGame = false;
        step.showWaypointArrow = true;
        PaintBay(mission.scenery, finish);
        AddBeacon(step.Owner(), BayOf(finish));
        PointAtWhilePlaying(step, pose);
        step.onStepStart.Wire(&step, [&step] { step.requiredObject = PlayerTruck(); });
        // Later steps were laid out from this very pose, and a reset must not undo the stop.
        step.onStepComplete.Wire(&pose, [&pose] {
            if (StopPlayer::instance) StopPlayer::instance->StopPlayerKinematic(pose);
            UI::GameEventSystem::TriggerCheckpointCleared(&pose);
        });
    });
}

void ReadDeliver(const Json& step, LevelPlan& plan) {
    const Course course = Manoeuvre(ReadSpot(step["deliver"], YardAt(step, plan).centre), step["deliver"], step, plan);
    plan.Add([route = plan.Drive(course), finish = *course.finish](Mission& mission) {
        AddDelivery(mission, route, finish);
    });
}

void ReadWait(const Json& step, LevelPlan& plan) {
    plan.Add([seconds = NumberIn(step["wait"], 0, 60)](Mission& mission) {
        mission.AddStep<DelayStep>("Wait").delayInSeconds = seconds;
    });
}

}  // namespace Vrell::Content
