/*
 * Adds the two jobs for bulk goods, filling a trailer at a silo and emptying it on a tipping
 * platform. Both readers start with BeginJob, which checks the trailer, has the rig arrive at the
 * workplace and gathers the values that the build needs. The lambda they add to the plan then
 * builds the machine and adds its steps in a fixed order: stepping out, working the machine, and
 * going back to the truck.
 */
#include "content/missions/steps/BulkSteps.h"

#include "content/machines/BulkPlant.h"
#include "content/missions/steps/Workplace.h"
#include "content/screens/Tutorials.h"
#include "content/screens/hud/MachinePanels.h"
#include "game/steps/interactions/InteractiveSteps.h"
#include "game/steps/vehicles/VehicleControlSteps.h"

using namespace Engine;
using namespace Vrell::LevelArchitecture::MissionSystem;

namespace Vrell::Content {
namespace {

// Holds plain values, so that a lambda can carry its own copy and does not lean on the JSON entry
// or the plan when it runs.
struct BulkJob {
    std::string goods;
    Color color;
    Spot site;
    // Where the rig stands for the job. The player is brought back to it at the end, and the
    // tipping platform is lined up with it.
    Spot stand;
    bool isTaught = false;
};

BulkJob BeginJob(const Json& entry, std::string_view key, LevelPlan& plan) {
    using Kind = TrailerDesign::Kind;
    const auto& trailer = plan.rig.trailer;
    // The test for no trailer comes first, as the others look into it. ReadTip relies on this
    // check when it reads the trailer's length.
    if (!trailer || (trailer->kind != Kind::Tanker && trailer->kind != Kind::Box))
        entry.Fail("needs a tanker or a box trailer");
    // The key is "fill" or "tip", and its value names the goods. With "salt", this gives the
    // colour 0xF0F2F4, and the same word goes into the objective's text.
    const auto color = entry[key].OneOf<Color>({{"grain", Color::Hex(0xE2B54A)},
                                                {"sand", Color::Hex(0xDDBB85)},
                                                {"gravel", Color::Hex(0x96938C)},
                                                {"ore", Color::Hex(0x8A4A32)},
                                                {"salt", Color::Hex(0xF0F2F4)},
                                                {"wood chips", Color::Hex(0xC4935A)}});
    // Called before plan.rig.Origin() is read below, so the stand comes from the plan as it is
    // after the arrival.
    const Spot site = ArriveAtWork(entry, plan);
    return {entry[key].As<std::string>(), color, site, plan.rig.Origin(), entry.Get("tutorial", false)};
}

/// Takes the driving panel away, so that the interaction's is the only one.
void AddStepOut(Mission& mission, SceneObject& machine, VirtualCamera& camera) {
    auto& step = mission.AddStep<VehicleControlStep>("Step out");
    step.vehicleToEnable = machine;
    step.vehicleCamera = camera;
}

}  // namespace

void ReadFill(const Json& entry, LevelPlan& plan) {
    const BulkJob job = BeginJob(entry, "fill", plan);
    const Vec2 middle{LoadingSilo::kOffset, 0};
    // Claims a plot as wide as the silo around its middle, which lies kOffset to the side of the
    // site's origin.
    Reserve(plan, entry, job.site, middle - LoadingSilo::kWidth / 2, middle + LoadingSilo::kWidth / 2);
    plan.Add([job](Mission& mission) {
        SceneObject& site = AddSite(mission, "Loading silo", job.site);
        const LoadingSilo silo = LoadingSilo::Build(site, job.color);
        // Uses the same camera as the step after it, so the view stays put when the filling
        // begins.
        AddStepOut(mission, site, *silo.camera);

        auto& step = mission.AddStep<Steps::InteractiveTimelineStep>("Fill");
        step.objectiveText = "Hold the slider over to fill the trailer with " + job.goods;
        step.timelineDirector = silo.timeline;
        step.interactiveCamera = silo.camera;
        step.fillSpeed = 0.11f;
        // Set off by the step's own start. ReadTip waits for the platform's signal instead.
        step.onStepStart.Wire(LeaveTruck);
        if (job.isTaught) ShowHintDuring(step.Owner(), MachineHints::kSlider);
        AddReturnToTruck(mission, job.stand);
    });
}

void ReadTip(const Json& entry, LevelPlan& plan) {
    const BulkJob job = BeginJob(entry, "tip", plan);
    // The length is copied out now, as the plan itself is not captured.
    plan.Add([job, length = plan.rig.trailer->length](Mission& mission) {
        SceneObject& site = AddSite(mission, "Tipping platform", job.site);
        // The stand is turned into the site's frame, and its z says how far along the platform's
        // axis the rig is. A stand 6 ahead of the site passes 6.
        auto& platform = BuildTippingPlatform(site, length, job.site.ToLocal(job.stand.position).z, job.color);
        platform.onStartOp.Wire(LeaveTruck);  // Not before: the platform takes hold of the player's vehicle.
        AddStepOut(mission, site, *platform.interactiveCamera);

        auto& step = mission.AddStep<InteractiveAnimStep>("Tip");
        step.objectiveText = "Hold the button to tip out the " + job.goods;
        step.targetAnimController = platform;
        if (job.isTaught) ShowHintDuring(step.Owner(), MachineHints::kHoldButton);
        AddReturnToTruck(mission, job.stand);
    });
}

}  // namespace Vrell::Content
