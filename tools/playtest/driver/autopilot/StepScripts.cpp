/*
 * Maps a step to its script by the name of its dynamic class, so a class derived from a listed one
 * needs an entry of its own.
 */
#include "tools/playtest/driver/autopilot/StepScripts.h"

#include <map>

#include "tools/playtest/driver/autopilot/MachineScripts.h"

using namespace Engine;

namespace Playtest {
namespace {

void ReadSummary(Autopilot& pilot, Autopilot::Step& /*step*/) {
    pilot.player.Click("CONTINUE");
}

}  // namespace

StepScript ScriptFor(const Autopilot::Step& step) {
    static const std::map<std::string, StepScript> scripts{
        {"ShowLevelSummaryStep", ReadSummary},
        {"CarryStep", CarryLoad},
        {"LessonStep", FollowLesson},
        {"InteractiveAnimStep", WorkInteraction},
        {"InteractiveTimelineStep", WorkInteraction},
        {"AttachTrailerStep", BackUnderTrailer},
        {"PlayCutsceneStep", SkipCutscene},
    };
    const auto found = scripts.find(ClassName(typeid(step)));
    // Callers have to test for null before they call the result.
    return found == scripts.end() ? nullptr : found->second;
}

}  // namespace Playtest
