/*
 * Turns the keys for sky, rain and showers, the weather step and the revive offer into lambdas
 * added to a LevelPlan. Values are read and checked at once; the lambdas get the Mission later and
 * capture plain values, so they do not need the Json. Sky and rain share one step through
 * AddChange, where None stands for the half that was not asked for.
 */
#include "content/missions/road/Conditions.h"

#include "game/steps/addons/MomentAddons.h"
#include "game/steps/addons/VehicleDamageReviveAddon.h"
#include "game/steps/flow/ChangeSkyboxStep.h"
#include "game/world/sky/SkyFeedbacks.h"

using namespace Engine;
using namespace Vrell::LevelArchitecture::MissionSystem;

namespace Vrell::Content {
namespace {

using Phase = LevelPlan::Phase;

constexpr float kShowerSeconds = 75;

SkyboxMode SkyNamed(const Json& name) {
    using enum SkyboxMode;
    return name.OneOf<SkyboxMode>({{"day", Day}, {"evening", Evening}, {"night", Night}, {"random", Random}});
}

RainToggle RainOf(const Json& value) {
    return value.As<bool>() ? RainToggle::Start : RainToggle::Stop;
}

/// A step, and not the add-on, since that would act before the environment has brought its sky.
void AddChange(LevelPlan& plan, Phase phase, SkyboxMode sky, RainToggle rain) {
    plan.Add(phase, [sky, rain](Mission& mission) {
        auto& step = mission.AddStep<Steps::ChangeSkyboxStep>("Weather");
        step.skybox = sky;
        step.rain = rain;
    });
}

}  // namespace

void ReadSky(const Json& value, LevelPlan& plan) {
    AddChange(plan, Phase::Setting, SkyNamed(value), RainToggle::None);
}

void ReadRain(const Json& value, LevelPlan& plan) {
    // False adds nothing, not even a step that stops the rain.
    if (!value.As<bool>()) return;
    AddChange(plan, Phase::Setting, SkyboxMode::None, RainToggle::Start);
    // The storm clears for whoever gets through it.
    plan.Add(Phase::Setting, [](Mission& mission) {
        mission.director.Owner().AddComponent<Addons::SkyboxMissionAddon>().completeRain = RainToggle::Stop;
    });
}

void ReadShower(const Json& value, LevelPlan& plan) {
    const auto seconds = value.As<Vec2>();
    // x is the earliest second and y the latest. 30 and 30 pass, while 30 and 20, or 0 and 20,
    // fail here.
    if (seconds.x < 1 || seconds.y < seconds.x) value.Fail("expected the earliest and the latest second, from 1 on");
    plan.Add(Phase::Setting, [seconds](Mission& mission) {
        auto& shower = mission.scenery.AddChild("Shower").AddComponent<FeedbackPlayer>();
        shower.Add<SkyboxChangerFeedback>().rain = RainToggle::Start;
        auto& end = shower.Add<SkyboxChangerFeedback>();
        end.rain = RainToggle::Stop;
        end.delay = kShowerSeconds;

        // The feedbacks hang in the scenery, but the add-on that refers to them sits on the
        // director.
        auto& addon = mission.director.Owner().AddComponent<Addons::FeedbackPlayerMissionAddon>();
        addon.feedbackPlayer = shower;
        addon.useDelay = true;
        addon.delayRange = seconds;
    });
}

void ReadWeatherStep(const Json& step, LevelPlan& plan) {
    const auto sky = step.Find("sky");
    const auto rain = step.Find("rain");
    // A missing rain key gives None, while one that is present and false gives Stop.
    AddChange(plan, Phase::Job, sky ? SkyNamed(*sky) : SkyboxMode::None, rain ? RainOf(*rain) : RainToggle::None);
}

void OfferRevive(LevelPlan& plan) {
    // The count is copied when OfferRevive runs, so a later change to the plan's data does not
    // reach the add-on.
    plan.Add(Phase::Setting, [hits = plan.data.totalHitsAllowed](Mission& mission) {
        mission.director.Owner().AddComponent<Addons::VehicleDamageReviveAddon>().maxHits = hits;
    });
}

}  // namespace Vrell::Content
