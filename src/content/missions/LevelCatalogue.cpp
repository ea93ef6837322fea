/*
 * Turns the level files into mode profiles for the catalogue. Registration stores a callback; when
 * that runs, it walks the mode formats in their order, loads the file of each and reads its
 * entries. An entry passes through a temporary plan: the mode's reader and the extras fill it with
 * routes and with functions that build steps. The picture and the mission template are made from
 * the finished plan, so they come last.
 */
#include "content/missions/LevelCatalogue.h"

#include "content/missions/LevelPicture.h"
#include "content/missions/Modes.h"
#include "content/missions/Vocabulary.h"
#include "content/missions/steps/Rating.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Resources.h"
#include "game/steps/addons/SceneLoadingAddons.h"
#include "game/steps/flow/FlowSteps.h"

using namespace Engine;
using namespace Vrell::LevelArchitecture::MissionSystem;

namespace Vrell::Content {
namespace {

Template MissionTemplate(const LevelPlan& plan) {
    // The parts are captured by copy, because the plan is a local of `ReadLevel` and is gone by
    // the time a mission is built.
    return Template::Of<MissionDirector>(plan.data.levelName, [phases = plan.parts](MissionDirector& director) {
        Mission mission(director);
        director.Owner().AddComponent<Addons::LoadLevelEnvironmentsAddon>();
        // Until the environment has loaded there is no ground to stand on.
        mission.scenery.SetActive(false);
        mission.AddStep<Steps::InitializeLevelElementsStep>("Set out").levelElements = mission.scenery;
        // Goes phase by phase, so a spawn part that was added late in reading still builds before
        // the parts of the job.
        for (const auto& parts : phases) {
            for (const LevelPlan::Part& build : parts) build(mission);
        }
    });
}

/// `level` comes with the defaults of its place in the mode.
void ReadLevel(const Json& entry, const ModeFormat& format, LevelData& level) {
    for (const auto& [key, value] : entry.Members()) {
        const bool isCommon = key == "name" || key == "reward" || key == "limits";
        if (isCommon || std::ranges::count(format.keys, key) > 0 || FindRow(LevelExtras(), key)) continue;
        value.Fail("is not a key of this mode's levels");
    }
    // `plan.data` is a reference to `level`, so what the readers write there lands directly in the
    // catalogue.
    LevelPlan plan{.mode = format.mode, .data = level};
    plan.data.levelName = entry["name"].As<std::string>();
    plan.data.rewardAmount = entry.Get("reward", level.rewardAmount);
    if (const auto limits = entry.Find("limits")) ReadLimits(*limits, plan);
    format.read(entry, plan);
    // Runs after the mode's reader, so extras find its routes and parts in the plan. They go in
    // table order, whatever the order in the file.
    for (const Extra& extra : LevelExtras()) {
        if (const auto value = entry.Find(extra.name)) extra.read(*value, plan);
    }
    level.levelIcon = LevelPicture(plan);
    level.missionTemplate = MissionTemplate(plan);
}

}  // namespace

std::shared_ptr<ModeProfile> ReadMode(ModeType mode, const Json& file) {
    file.AllowOnly({"firstReward", "rewardStep", "levels"});
    const std::vector<Json> entries = file["levels"].Items();
    auto profile = std::make_shared<ModeProfile>();
    profile->modeType = mode;
    profile->requiresLevelSelectionPanel = mode != ModeType::FreeRoam;
    profile->levelsNeeded = static_cast<int>(entries.size());
    profile->rewardPerLevel = file.Get("firstReward", profile->rewardPerLevel);
    profile->levelMultiplier = file.Get("rewardStep", profile->levelMultiplier);
    // Must follow the values above and come before the reading loop, which indexes `levels` by
    // entry and takes a level's present reward as its default.
    profile->SetUpLevels();
    if (mode == ModeType::StuntMode) profile->setupTimers();

    // The mode needs a row in the table. `RegisterLevels` ensures that by taking its modes from
    // there.
    const ModeFormat& format = *std::ranges::find(ModeFormats(), mode, &ModeFormat::mode);
    for (std::size_t i = 0; i < entries.size(); ++i) ReadLevel(entries[i], format, *profile->levels[i]);
    return profile;
}

void RegisterLevels() {
    Resources::Register(LevelDataset::kResourceName, [] {
        auto catalogue = std::make_shared<LevelDataset>();
        for (const ModeFormat& format : ModeFormats()) {
            catalogue->allModes.push_back(
                ReadMode(format.mode, Json::Load(Folders::Assets() / "levels" / format.file)));
        }
        return catalogue;
    });
}

}  // namespace Vrell::Content
