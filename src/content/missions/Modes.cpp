/*
 * Reads the levels of the different modes into plans, and lists which reader, file and keys belong
 * to which mode. The readers follow one pattern: set the scene, place the truck, queue the
 * handover of HUD and controls, lay out what is driven, and queue the ending if there is one.
 * Layout and its checks happen during reading, while the functions given to `plan.Add` run later,
 * when a mission is built. Those therefore capture copies instead of referring to the plan.
 */
#include "content/missions/Modes.h"

#include "content/environments/Environments.h"
#include "content/missions/Vocabulary.h"
#include "content/missions/course/Lining.h"
#include "content/missions/course/Pieces.h"
#include "content/missions/road/Conditions.h"
#include "content/missions/steps/Destinations.h"
#include "content/missions/steps/DrivingSteps.h"
#include "content/missions/steps/PlayerRig.h"
#include "content/props/CourseProps.h"
#include "content/theme/Theme.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/profile/SaveManager.h"
#include "game/profile/Selection.h"
#include "game/rules/ParkingHitDetector.h"
#include "game/steps/flow/FlowSteps.h"
#include "game/steps/flow/SetupGameplayHUDStep.h"
#include "game/steps/results/LevelEndSteps.h"
#include "game/steps/results/RewardSteps.h"
#include "game/steps/vehicles/VehicleControlSteps.h"

using namespace Engine;
using namespace Vrell::LevelArchitecture::MissionSystem;
using namespace Vrell::LevelArchitecture::MissionSystem::Steps;

namespace Vrell::Content {
namespace {

using Phase = LevelPlan::Phase;
using HUDType = PlayerVehicleControlStep::HUDType;

Footprint Square(float reach) {
    // `reach` is half a side: 30 gives a square of 60 by 60 around the origin.
    return {{}, Vec2(2 * reach)};
}

void Begin(const Json& level, const Spot& start, LevelPlan& plan) {
    std::optional<TrailerDesign> trailer;
    if (const auto design = level.Find("trailer")) trailer = ReadTrailer(*design);
    // Both begin alike, but `rig` moves on with each course that is driven, while `start` stays
    // for the spawning and the picture.
    plan.start = plan.rig = Rig::At(start, trailer);
    plan.Add(Phase::Spawn, [rig = plan.start](Mission& mission) { AddSpawn(mission, rig); });
}

template <class ControlStep>
void HandOver(LevelPlan& plan, HUDType panel) {
    plan.Add(Phase::Handover, [panel](Mission& mission) {
        // Steps play in the order in which they are added, so the HUD is set up before the
        // controls are.
        mission.AddStep<SetupGameplayHUDStep>("HUD");
        SetUpDriving(mission.AddStep<ControlStep>("Drive"), panel);
    });
}

/// The reward is saved at once, and the screens wait for the finish to be seen.
template <class RewardStep, class LastStep>
void End(LevelPlan& plan, bool withSummary) {
    plan.Add(Phase::Ending, [withSummary](Mission& mission) {
        mission.AddStep<RewardStep>("Reward").delayBeforeComplete = 1.8f;
        mission.AddStep<ShowCongratulationsStep>("Congratulations").duration = 2.2f;
        if (withSummary) mission.AddStep<ShowLevelSummaryStep>("Summary");
        // Takes the stars from the save, and so has to come after the reward step.
        mission.AddStep<LastStep>("Finish").starSource = FinishLevelStep::StarSource::SaveSystem;
    });
}

/// A level on roads starts in a yard, in line with the way out unless it says otherwise.
void BeginInYard(const Json& level, LevelPlan& plan) {
    const auto scene = level["environment"].As<std::string>();
    plan.data.mainSceneName = scene;
    plan.map = Environments::MapOf(scene);
    // Doubles as the check of the name: a scene without roads has no map, and the message lists
    // those that have one.
    if (!plan.map)
        level["environment"].Fail(fmt::format("expected one of {}", fmt::join(Environments::kWithRoads, ", ")));
    plan.yard = plan.map->FindYard(level["start"].As<std::string>());
    if (!plan.yard) level["start"].Fail("expected one of " + NamesIn(plan.map->Yards()));

    const auto at = level.Find("at");
    // A given spot is read relative to the yard's centre. Otherwise the truck stands a lane's
    // offset to the side and 8 metres back, turned half round from the yard's own heading.
    const Spot start = at ? ReadSpot(*at, plan.yard->centre) : plan.yard->centre.Moved(-Road::kLaneOffset, -8, 180);
    Begin(level, start, plan);
    HandOver<StandardVehicleControlStep>(plan, HUDType::Standard);
    OfferRevive(plan);
}

void ReadJob(const Json& level, LevelPlan& plan) {
    BeginInYard(level, plan);
    if (level["steps"].Items().empty()) level["steps"].Fail("expected at least one step");
    // Needs the yard, map and rig that `BeginInYard` has put into the plan, as the steps carry on
    // from there.
    ReadSteps(level["steps"], plan);
    End<CalculateRewardsStep, FinishLevelStep>(plan, true);
}

/// Free roam has no finish that could open its next map.
void OpenEveryMap() {
    const auto mode = Selection::Mode(ModeType::FreeRoam);
    int& highest = SaveManager::GetModeData(ModeType::FreeRoam).highestUnlockedLevelIndex;
    // An index, so with six maps it is 5. If that much is open already, nothing is changed or
    // saved.
    const int last = static_cast<int>(mode->levels.size()) - 1;
    if (highest >= last) return;
    highest = last;
    SaveManager::Save();
}

void ReadFreeRoam(const Json& level, LevelPlan& plan) {
    BeginInYard(level, plan);
    const Route lap = TripThrough(level["lap"], 17, plan);
    plan.Add([lap, text = level["text"].As<std::string>()](Mission& mission) {
        auto& step = mission.AddStep<ExternalTriggerStep>("Roam", lap);
        step.objectiveText = text;
        // Wired to the start of the step, because this mode queues no ending that could do it.
        step.onStepStart.Wire(OpenEveryMap);
    });
}

void ReadParking(const Json& level, LevelPlan& plan) {
    constexpr float kWallRoom = 12;
    plan.data.mainSceneName = Environments::kParkingYard;
    Begin(level, ReadSpot(level["start"]), plan);
    HandOver<ParkingVehicleControlStep>(plan, HUDType::Parking);

    Course course(plan.rig, {.walls = FindRow(Obstacles(), "cone")});
    // The pieces must stay 12 metres inside the yard's reach, which leaves room for the walls
    // around them.
    ReadPieces(level["course"], GroundPieces(), course, Square(Environments::kParkingYardReach - kWallRoom));
    // Has to come before the part below is added, since that takes the bay from `course.finish`
    // without asking again.
    if (!course.finish) level["course"].Fail("must end in a bay");
    // `Drive` is called here, while the file is read, so a course that clashes with taken ground
    // fails at once. The part keeps its own copies of the route and the course.
    plan.Add([route = plan.Drive(course), course, text = level["text"].As<std::string>()](Mission& mission) {
        BuildWalls(mission.scenery, course);
        AddParkingBay(mission, route, *course.finish);
        mission.LastStep().objectiveText = text;
    });
    End<CalculateParkingRewardsStep, FinishParkingLevelStep>(plan, false);
}

/// Hits decide nothing against the clock, where they could only wreck the truck.
void IgnoreHits() {
    // Without an active truck there is nothing to switch off.
    if (const CarController* truck = PlayerVehicles::Active())
        truck->Require<LevelArchitecture::ParkingHitDetector>().dontDetect = true;
}

void ReadStunts(const Json& level, LevelPlan& plan) {
    constexpr Course::Style kPlatform{.width = 24, .speed = 12, .rails = true};
    constexpr float kRunUp = 18;  // Of platform behind the truck, where the camera hangs.
    plan.data.mainSceneName = Environments::kStuntArena;
    Begin(level, ReadSpot(level["start"]).Raised(NumberIn(level, "height", 2, 0, 30)), plan);
    HandOver<StuntsVehicleControlStep>(plan, HUDType::Stunts);

    // The course begins 18 metres behind the truck, so that the platform reaches back under the
    // camera.
    Course course(Rig::At(plan.start.Origin().Moved(0, -kRunUp)), {.width = 14, .speed = 20, .rails = true});
    // 32 metres in all: the 18 behind the truck and 14 ahead of it.
    course.Advance(kRunUp + 14);
    course.style = {.width = 10, .speed = 20};
    ReadPieces(level["course"], StuntPieces(), course, Square(Environments::kStuntArenaReach - 20));
    // Taken after the pieces and before the platform's style replaces it, because the last gate
    // stands on the road that leads up to the platform.
    const float width = course.style.width;
    course.style = kPlatform;
    course.Advance(12);
    // The finish line lies 12 metres into the platform, and the 40 metres laid after it are room
    // to stop.
    const Spot line = course.Here();
    course.Advance(40);
    // Waits until the whole course is laid, so that the closing platform is checked along with the
    // pieces.
    CheckHeadroom(level["course"], course);

    const Color trim = level.Get("trim", Props::RaisedRoadStyle{}.trim);
    plan.Add([route = plan.Drive(course), course, line, width, trim,
              text = level["text"].As<std::string>()](Mission& mission) {
        BuildDecks(mission.scenery, course, trim);
        // `AddCheckpoints` has not run yet, so this is the step before the checkpoints. By then
        // the truck has spawned, and hits are ignored before the clocked drive begins.
        mission.LastStep().onStepStart.Wire(IgnoreHits);
        std::vector<Footprint> gates = course.checkpoints;
        // One more gate at the end, 14 metres before the line. As the line is 12 metres into the
        // platform, the gate stands 2 metres ahead of it, half a metre wider than the road on
        // either side.
        gates.push_back({line.Moved(0, -14), {width + 1, 1}});
        auto& step = AddCheckpoints(mission, route, gates);
        step.objectiveText = text;
        step.gizmoColor = Theme::kAccent.WithAlpha(0.4f);  // Blue would be lost against the water.
        step.showWaypointArrow = false;                    // A straight line would lead into the water.
        AddFinishLine(mission, {}, line, 16);
    });
    End<CalculateStuntsRewardsStep, FinishLevelStep>(plan, false);
}

}  // namespace

const std::vector<ModeFormat>& ModeFormats() {
    // Built at the first call and kept, so references to its rows stay valid. The order here is
    // the order of modes in the catalogue. The keys leave out name, reward, limits and the extras,
    // which `ReadLevel` admits for any mode.
    static const std::vector<ModeFormat> formats{
        {ModeType::Career, "career.json", ReadJob, {"environment", "start", "at", "trailer", "steps"}},
        {ModeType::EasyParking, "easy-parking.json", ReadParking, {"text", "start", "trailer", "course"}},
        {ModeType::HardParking, "hard-parking.json", ReadParking, {"text", "start", "trailer", "course"}},
        {ModeType::StuntMode, "stunts.json", ReadStunts, {"text", "start", "height", "trim", "course"}},
        {ModeType::QDX, "port.json", ReadJob, {"environment", "start", "at", "trailer", "steps"}},
        {ModeType::FreeRoam, "free-roam.json", ReadFreeRoam, {"text", "environment", "start", "at", "trailer", "lap"}},
    };
    return formats;
}

}  // namespace Vrell::Content
