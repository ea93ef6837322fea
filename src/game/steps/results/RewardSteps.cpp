/*
 * Turns a finished run into stars, cash and saved progress. StartStep schedules completion and
 * calls CalculateAndSaveRewards, which lets PayAndRate produce the earnings, has RecordResult
 * write them into the profile, saves, and announces the level as completed. Subclasses supply the
 * Penalty to be rated, and may replace PayAndRate to change the pay or its order.
 */
#include "game/steps/results/RewardSteps.h"

#include "game/events/GameEventSystem.h"
#include "game/profile/CloudSave.h"
#include "game/profile/SaveManager.h"
#include "game/profile/Selection.h"
#include "game/rules/ParkingModeManager.h"
#include "game/rules/StarCriteriaKinds.h"
#include "game/rules/StuntsModeManager.h"
#include "game/vehicles/VehicleDamageController.h"

using namespace Engine;

namespace Vrell::LevelArchitecture::MissionSystem::Steps {
namespace {

// Maxima keep a replay from taking anything away: with level 10 unlocked and 3 stars saved,
// replaying level 4 for 1 star leaves both as they are. levelsCleared does grow with replays. The
// additions saturate, so a huge index cannot overflow.
void RecordResult(ModeType mode, int levelIndex, int stars) {
    const int next = SaturatingAdd(levelIndex, 1);
    SaveManager::GetLevelData(next).isUnlocked = true;
    SaveManager::GetLevelData(levelIndex).isCompleted = true;

    ModeSaveData& progress = SaveManager::GetModeData(mode);
    progress.highestUnlockedLevelIndex = std::max(progress.highestUnlockedLevelIndex, next);
    LocalLevelSaveData& result = SaveManager::GetLocalLevelData(progress.id, levelIndex);
    result.isCompleted = true;
    result.starsAchieved = std::max(result.starsAchieved, stars);

    SaveManager::Data().levelsCleared = SaturatingAdd(SaveManager::Data().levelsCleared, 1);
}

}  // namespace

void RewardStep::StartStep() {
    // Scheduled first, so that the player still reaches the end of the level when the profile cannot be written.
    CallLater("CompleteStep", &MissionStep::CompleteStep, delayBeforeComplete);
    CalculateAndSaveRewards();
}

void RewardStep::CalculateAndSaveRewards() {
    const ModeType mode = Selection::ActiveMode();
    const int levelIndex = Selection::LevelIndex();
    earned = PayAndRate(Selection::Level().get());
    RecordResult(mode, levelIndex, earned.stars);
    SaveManager::Save();
    // Raised after the save, so that listeners find the profile already updated.
    UI::GameEventSystem::TriggerLevelCompleted(mode, levelIndex);
}

// Rates before it pays, so criteria that read the profile's cash or score do not see this reward.
RewardStep::Earnings RewardStep::PayAndRate(const LevelData* level) const {
    const Earnings earnings{.cash = level ? level->rewardAmount : kStandardReward, .stars = Rate(level)};
    Pay(earnings.cash);
    return earnings;
}

// Star criteria take over completely when the level has them, and Penalty is then not asked. An
// unknown level earns 1 star.
int RewardStep::Rate(const LevelData* level) const {
    if (!level) return 1;
    if (level->starCriteria) return level->starCriteria->EvaluateStars(*level);
    return StarsWithin(Penalty(), static_cast<float>(level->threeStarPenaltyLimit),
                       static_cast<float>(level->twoStarPenaltyLimit));
}

void RewardStep::Pay(int reward) {
    PlayerData& profile = SaveManager::Data();
    profile.cash = SaturatingAdd(profile.cash, reward);
    profile.score = SaturatingAdd(profile.score, reward);
    // Sends the new total, not the amount just added.
    CloudSave::TrackInt("Cash", profile.cash);
}

float CalculateRewardsStep::Penalty() const {
    return static_cast<float>(VehicleDamageController::Instance()->hitCounter);
}

/// The pay comes first, so a rating by score includes it.
RewardStep::Earnings CalculateRewardsStep::PayAndRate(const LevelData* level) const {
    Pay(kStandardReward);
    return {.cash = kStandardReward, .stars = Rate(level)};
}

// Without the parking rules, the run counts as having no hits.
float CalculateParkingRewardsStep::Penalty() const {
    const auto* rules = ParkingModeManager::Instance();
    return rules ? static_cast<float>(rules->HitsCount()) : 0;
}

// Without the stunts rules, the run is rated as a very slow one, not as an instant finish.
float CalculateStuntsRewardsStep::Penalty() const {
    constexpr float kSecondsWithoutAClock = 999;
    const auto* rules = StuntsModeManager::Instance();
    return rules ? rules->ElapsedTime : kSecondsWithoutAClock;
}

}  // namespace Vrell::LevelArchitecture::MissionSystem::Steps
