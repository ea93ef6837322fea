/*
 * Adds hitching up and dropping a trailer to a level, in two stages. While an entry is read, the
 * truck's way is worked out and a closure is queued with plan.Add; that closure later puts the
 * steps and props into the Mission. The trailer is therefore tracked twice: plan.rig tells the
 * entries that follow what the truck pulls, and mission.trailer tells the steps that follow.
 * Coupling sets both, and uncoupling lets go of the second only once its own steps are wired to
 * the trailer.
 */
#include "content/missions/steps/TrailerSteps.h"

#include "content/missions/course/Pieces.h"
#include "content/missions/steps/Destinations.h"
#include "content/missions/steps/DrivingSteps.h"
#include "content/missions/steps/PlayerRig.h"
#include "content/missions/steps/Workplace.h"
#include "content/props/CourseProps.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/steps/flow/FlowSteps.h"
#include "game/steps/interactions/AttachTrailerStep.h"
#include "game/steps/objectives/TriggerObjectiveStep.h"
#include "game/vehicles/StopPlayer.h"
#include "game/vehicles/TrailerCoupling.h"

using namespace Engine;
using namespace Vrell::LevelArchitecture::MissionSystem;
using Vrell::UI::GameEventSystem;

namespace Vrell::Content {
namespace {

// How far ahead of the stand the truck begins to back up. The course and the painted lane both
// build on it.
constexpr float kRunBack = 18;
constexpr float kPullClear = 9;
/// The coupling catches this far before the fifth wheel reaches the kingpin.
constexpr float kCatch = 0.4f;

// Takes the last footprint for the trailer's, so the rig passed in must have one.
Footprint GroundUnderTrailer(const Rig& rig) {
    return rig.Footprints().back().Grown(Course::kLeeway, Course::kLeeway);
}

/// Fits the step to the player's truck: the trigger goes where its tail is when its fifth wheel is under the kingpin.
void FitToTruck(AttachTrailerStep& step) {
    const CarController* truck = PlayerVehicles::Active();
    // With no active truck the trigger stays where AddZone put it, on the stand.
    if (!truck) return;
    const Trailer& trailer = *step.truckTrailer;
    step.offsetFromCar = Flat(truck->hitchPoint - trailer.kingpin);
    // With the hitch at z -1, the kingpin at z 4 and a tail length of 2, the offset is -5 and this
    // gives -3: the tail ends up 3 ahead of the trailer's origin. The trigger then goes to 0.4 + 3
    // = 3.4, so the tail meets it slightly early.
    const float tail = step.offsetFromCar.z + truck->Require<VehicleOutline>().tailLength;
    step.targetTrigger->GetTransform().SetPosition(trailer.GetTransform().PointToWorld({0, 0, kCatch - tail}));
}

void AddCoupling(Mission& mission, const Route& route, const Rig& rig) {
    mission.trailer = AddTrailer(mission, rig);
    const Spot stand = rig.Origin();
    // A lane to steer by, since the chase camera shows the trailer only at the last moment.
    const float length = kRunBack + rig.trailer->length + 4;
    // A trailer 12 long gets a lane of 34 centred 3 ahead of the stand, from 20 ahead to 14
    // behind. The half turn puts the closed end of the marking at the back.
    Props::BayMarking(mission.scenery, stand.Moved(0, kRunBack + 2 - length / 2, 180), {4, length}, kGoalColor);
    for (const float ahead : {4.0f, 10.0f, 16.0f})
        Props::Arrow(mission.scenery, stand.Moved(0, ahead, 180), kGoalColor);

    auto& step = mission.AddStep<AttachTrailerStep>("Couple", route);
    step.truckTrailer = mission.trailer;
    step.autoAttach = false;
    step.targetTrigger = AddZone(step.Owner(), stand, {0.8f, 1.2f, 0.2f});
    // The truck can be measured only in play, so offset and trigger are set as the step starts.
    step.onStepStart.Wire(&step, [&step] { FitToTruck(step); });

    // Later steps were laid out from this very pose.
    Transform& pose = AddSite(mission, "Stand", stand).GetTransform();
    PointAtWhilePlaying(step, pose);
    step.onStepComplete.Wire(&pose, [&pose] {
        if (StopPlayer::instance) StopPlayer::instance->StopPlayerKinematic(pose);
        GameEventSystem::TriggerCheckpointCleared(&pose);
        GameEventSystem::TriggerObjectiveSuccess();
    });
}

void AddUncoupling(Mission& mission) {
    mission.titled = mission.LastStep();
    SceneObject& fitter = mission.scenery.AddChild("Uncoupling");
    auto& detach = fitter.AddComponent<DetachTrailer>();
    // Shared, because the closure wired to the settling step below keeps its own hold on it.
    detach.listener.Event = std::make_shared<GameEvent>();
    detach.truckTrailer = mission.trailer;
    detach.attachTrailer = fitter.AddComponent<AttachTrailer>();
    detach.attachTrailer->listener.Event = std::make_shared<GameEvent>();

    // The legs take the weight while the truck is still held on its marks.
    AddSettling(mission).onStepComplete.Wire([event = detach.listener.Event] { event->Raise(); });
    mission.AddStep<DelayStep>("Lower the legs").delayInSeconds = 0.8f;
    // Has to come last, since AddSettling and the detaching component both take the trailer from
    // here. Later stops then settle the truck alone.
    mission.trailer = nullptr;
}

void AddPullClear(Mission& mission, const Route& route, const Spot& clear) {
    auto& step = mission.AddStep<TriggerObjectiveStep>("Pull clear", route);
    step.objectiveText = "Pull straight out from under the trailer";
    step.targetTrigger = AddZone(step.Owner(), clear.Moved(0, 2), {14, 4, 2});
    step.gizmoColor = kGoalColor.WithAlpha(0.2f);
    Transform& pose = AddSite(mission, "Stand", clear).GetTransform();
    PointAtWhilePlaying(step, pose);
    // From here on, or a reset would put the truck into the trailer.
    step.onStepStart.Wire(&step, [&step, &pose] {
        if (const CarController* truck = PlayerVehicles::Active()) step.requiredObject = truck->Owner();
        GameEventSystem::TriggerCheckpointCleared(&pose);
    });
}

}  // namespace

void ReadCouple(const Json& step, LevelPlan& plan) {
    if (plan.rig.trailer) step.Fail("the truck has a trailer already");
    const Spot& middle = YardAt(step, plan).centre;
    const auto at = step.Find("at");
    const Spot stand = at ? ReadSpot(*at, middle) : middle.Moved(-Road::kLaneOffset, 22, 180);
    const Rig coupled = Rig::At(stand, ReadTrailer(step["couple"]));

    // This ground is taken only while the way to the front of the trailer is sought, so that the
    // way leads around it. Backing up has to enter it, hence the pop, which counts on this entry
    // still being the last.
    plan.Take({GroundUnderTrailer(coupled), step});
    Course course = CourseTo(stand.Moved(0, kRunBack), step, plan);
    plan.taken.pop_back();
    course.ChangeGear();
    course.Advance(kRunBack + 1);  // Far enough for the shortest truck.
    plan.Add([route = plan.Drive(course), coupled](Mission& mission) { AddCoupling(mission, route, coupled); });
    // The course ran 1 past the stand, so the plan goes on from the exact coupled pose instead.
    plan.rig = coupled;
    plan.deck = {};
}

void ReadUncouple(const Json& step, LevelPlan& plan) {
    if (!plan.rig.trailer) step.Fail("the truck has no trailer");
    PullUpAt(ReadSpot(step["uncouple"], YardAt(step, plan).centre), step, plan);
    plan.Add(AddUncoupling);

    // Rebuilt from the truck's pose with the trailer straight behind it, which is how AddSettling
    // leaves it.
    const Footprint left = GroundUnderTrailer(Rig::At(plan.rig.Origin(), plan.rig.trailer));
    Course course(Rig::At(plan.rig.Origin()), {});
    course.Advance(kPullClear);
    plan.Add([route = plan.Drive(course), clear = course.GetRig().Origin()](Mission& mission) {
        AddPullClear(mission, route, clear);
    });
    // Added after the way out, because the truck sets off with its tail still over this ground.
    // Later ways keep off it.
    plan.taken.push_back({left, step});
}

}  // namespace Vrell::Content
