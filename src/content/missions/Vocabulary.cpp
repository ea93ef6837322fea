/*
 * Pairs the words of a level file with the functions that read them, and runs a job's steps
 * through those tables. In `ReadSteps` a step first goes to the reader of its kind, which works on
 * the plan, and then the extra keys act on what that reader left. Wishes that concern the mission
 * itself go into the plan as functions on it.
 */
#include "content/missions/Vocabulary.h"

#include "content/missions/road/Conditions.h"
#include "content/missions/road/Junctions.h"
#include "content/missions/road/Race.h"
#include "content/missions/road/RoadsideItems.h"
#include "content/missions/steps/BulkSteps.h"
#include "content/missions/steps/Cutscene.h"
#include "content/missions/steps/DrivingSteps.h"
#include "content/missions/steps/LiftingSteps.h"
#include "content/missions/steps/Rating.h"
#include "content/missions/steps/TrailerSteps.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

const std::vector<Kind<LevelPlan>>& StepKinds() {
    // The last column holds the keys that go with the first. "rain" both accompanies "sky" and has
    // a row of its own, and the same reader serves both.
    static const std::vector<Kind<LevelPlan>> kinds{
        {"drive", ReadDrive, {"speed"}},
        {"pullUp", ReadPullUp, {"pieces"}},
        {"deliver", ReadDeliver, {"pieces"}},
        {"race", ReadRace, {"speed"}},
        {"sky", ReadWeatherStep, {"rain"}},
        {"rain", ReadWeatherStep, {}},
        {"wait", ReadWait, {}},
        {"couple", ReadCouple, {"at"}},
        {"uncouple", ReadUncouple, {"pieces"}},
        {"forklift", ReadForklift, {"of", "unload", "at", "pieces", "tutorial"}},
        {"towerCrane", ReadTowerCrane, {"of", "unload", "at", "pieces", "tutorial"}},
        {"portCrane", ReadPortCrane, {"stacks", "at", "pieces", "tutorial"}},
        {"fill", ReadFill, {"at", "pieces", "tutorial"}},
        {"tip", ReadTip, {"at", "pieces", "tutorial"}},
        {"cutscene", ReadCutscene, {}},
    };
    return kinds;
}

void ReadText(const Json& value, LevelPlan& plan) {
    // Where `titled` is set, it takes the text instead of the last step. The function holds its
    // own copy of the string, so `value` need not outlive this call.
    plan.Add([text = value.As<std::string>()](Mission& mission) {
        (mission.titled ? *mission.titled : mission.LastStep()).objectiveText = text;
    });
}

/// Keys that any step may have. They are read after it, and apply to the last mission step that it added.
const std::vector<Extra>& StepExtras() {
    static const std::vector<Extra> extras{
        {"text", ReadText},
    };
    return extras;
}

}  // namespace

const std::vector<Extra>& LevelExtras() {
    static const std::vector<Extra> extras{
        {"starTimes", ReadStarTimes}, {"sky", ReadSky},       {"rain", ReadRain},
        {"shower", ReadShower},       {"lights", ReadLights}, {"roadside", ReadRoadside},
    };
    return extras;
}

void ReadSteps(const Json& steps, LevelPlan& plan) {
    const auto isExtra = [](std::string_view key) { return FindRow(StepExtras(), key) != nullptr; };
    for (const Json& step : steps.Items()) {
        KindOf(step, StepKinds(), isExtra).read(step, plan);
        for (const Extra& extra : StepExtras()) {
            if (const auto value = step.Find(extra.name)) extra.read(*value, plan);
        }
        // Without this, the text of a later step could still go to the one that an earlier step
        // had singled out.
        plan.Add([](Mission& mission) { mission.titled = nullptr; });
    }
}

}  // namespace Vrell::Content
