/*
 * Finds modes and levels in the catalogue and generates a mode's standard levels. SetUpLevels has
 * to run before setupTimers, which only adjusts levels already in the list; running it again
 * discards the timers along with everything else filled in.
 */
#include "game/catalogue/LevelDataset.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/Resources.h"

using namespace Engine;

namespace Vrell {

std::shared_ptr<LevelData> ModeProfile::GetLevel(int index) const {
    return HasIndex(levels, index) ? levels[index] : nullptr;
}

void ModeProfile::SetUpLevels() {
    levels.clear();
    for (int i = 0; i < levelsNeeded; ++i) {
        LevelData& level = *levels.emplace_back(std::make_shared<LevelData>());
        level.name = fmt::format("Level_{}_Config", i + 1);
        level.levelName = fmt::format("Level {}", i + 1);
        // With the defaults, level 1 pays 2000 and level 3 pays 2000 + 2 * 100 = 2200. The sum is
        // formed in 64 bits, so large settings do not overflow an int before Saturate.
        level.rewardAmount = Saturate(rewardPerLevel + std::int64_t{i} * levelMultiplier);
    }
}

void ModeProfile::setupTimers() {
    for (const auto& level : levels) {
        if (!level) continue;
        level->threeStarPenaltyLimit = 30;
        level->twoStarPenaltyLimit = 60;
        level->totalHitsAllowed = 180;
    }
}

std::shared_ptr<LevelDataset> LevelDataset::Instance() {
    return Resources::Load<LevelDataset>(kResourceName);
}

std::shared_ptr<ModeProfile> LevelDataset::GetMode(ModeType type) const {
    const auto found = std::ranges::find(allModes, type, &ModeProfile::modeType);
    return found == allModes.end() ? nullptr : *found;
}

}  // namespace Vrell
