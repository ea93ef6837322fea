/*
 * Handles the stops at which the player works outside the truck. Planning comes first: the truck
 * is brought to its stand, and the place to build around is derived from where the plan then has
 * it. In play, a settling pause lines everything up, LeaveTruck takes the truck out of the
 * player's hands, and the returning step undoes that in full. The last two are a pair, so whatever
 * one switches off the other must switch on again.
 */
#include "content/missions/steps/Workplace.h"

#include "content/missions/course/Pieces.h"
#include "content/missions/steps/DrivingSteps.h"
#include "content/missions/steps/PlayerRig.h"
#include "engine/motion/Tween.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "engine/vehicle/Trailer.h"
#include "game/rules/ParkingHitDetector.h"
#include "game/steps/flow/FlowSteps.h"
#include "game/utility/Layers.h"
#include "game/vehicles/StopPlayer.h"

using namespace Engine;
using namespace Vrell::LevelArchitecture;
using namespace Vrell::LevelArchitecture::MissionSystem;

namespace Vrell::Content {
namespace {

/// Long enough for the truck to glide onto its marks, and over before it would be released.
constexpr float kSettlingSeconds = 1.2f;

// Only a trailer that is coupled at the time of the call is reached, so it must not change between
// leaving and returning.
void CountHits(const CarController& truck, bool count) {
    truck.Require<ParkingHitDetector>().dontDetect = !count;
    if (const Trailer* trailer = truck.CoupledTrailer()) trailer->Require<ParkingHitDetector>().dontDetect = !count;
}

}  // namespace

Spot ArriveAtWork(const Json& entry, LevelPlan& plan) {
    const Spot& middle = YardAt(entry, plan).centre;
    const auto at = entry.Find("at");
    const Spot stand = at ? ReadSpot(*at, middle) : middle.Moved(Road::kLaneOffset, 10);
    // Nearer than half a unit counts as being there already, and no driving step is added.
    if (glm::distance(stand.position, plan.rig.Origin().position) > 0.5f) {
        PullUpAt(stand, entry, plan);
        plan.Add([](Mission& mission) { mission.titled = mission.LastStep(); });
    }
    plan.Add([](Mission& mission) {
        Mission::Step& pause = AddSettling(mission);
        // Without a drive there may be no titled step yet, so the pause takes that part.
        if (!mission.titled) mission.titled = pause;
    });
    const Spot origin = plan.rig.Origin();
    // Read after PullUpAt has moved the plan's rig. The trailer is taken as straight behind the
    // truck, as settling will make it.
    return plan.rig.trailer ? Rig::At(origin, plan.rig.trailer).TrailerOrigin() : origin;
}

Mission::Step& AddSettling(Mission& mission) {
    auto& step = mission.AddStep<DelayStep>("Settle");
    step.delayInSeconds = kSettlingSeconds;
    if (!mission.trailer) return step;
    step.onStepStart.Wire(mission.trailer.Get(), [&trailer = *mission.trailer] {
        const auto straighten = [&trailer](float share) { trailer.Straighten(share); };
        // Runs exactly as long as the step. The easing starts gently: halfway through, the share
        // is only 0.125.
        Tween::Between(trailer, 0.0f, 1.0f, kSettlingSeconds, straighten).SetEase(Ease::InCubic);
    });
    return step;
}

SceneObject& AddSite(Mission& mission, const char* name, const Spot& spot) {
    SceneObject& site = mission.scenery.AddChild(name, spot.position, spot.Rotation());
    site.layer = Layers::kHiddenFromMinimap;
    return site;
}

void Reserve(LevelPlan& plan, const Json& entry, const Spot& place, const Vec2& from, const Vec2& to) {
    // Corners (-2, 3) and (4, 9) give a centre of (1, 6) and a size of 6 by 6. `from` must be the
    // lower corner on both axes, or the size turns negative.
    const Vec2 middle = (from + to) / 2.0f;
    plan.Take({{place.Moved(middle.x, middle.y), to - from}, entry});
}

void LeaveTruck() {
    CarController* truck = PlayerVehicles::Active();
    if (!truck) return;
    if (StopPlayer::instance) {
        StopPlayer::instance->CancelCalls();  // The release that ends a stop.
        StopPlayer::instance->StopPlayerStayKinematic();
    }
    // Done even when there is no StopPlayer, so bumps and keys are cut off in either case.
    CountHits(*truck, false);
    PlayerVehicles::Unregister(*truck);
}

Mission::Step& AddReturnToTruck(Mission& mission, const Spot& stand) {
    auto& step = mission.AddStep<StandardVehicleControlStep>("Drive on");
    SetUpDriving(step, PlayerVehicleControlStep::HUDType::Standard);
    Transform& pose = AddSite(mission, "Stand", stand).GetTransform();
    // The step itself would register the truck only after the next one has looked for it.
    step.onStepStart.Wire(&step, [&step, &pose] {
        // Taken from the step, since LeaveTruck has removed the truck from PlayerVehicles.
        CarController& truck = *step.vehicleController;
        truck.GetTransform().SetParent(nullptr);
        CountHits(truck, true);
        PlayerVehicles::Register(truck);
        if (StopPlayer::instance) {
            // A call still pending from the stop could otherwise act on the truck after it is
            // freed.
            StopPlayer::instance->CancelCalls();
            StopPlayer::instance->NonKinematic();
        }
        UI::GameEventSystem::TriggerCheckpointCleared(&pose);
    });
    return step;
}

}  // namespace Vrell::Content
