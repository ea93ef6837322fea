/*
 * Carries out the facade calls that need more than a plain read or store: limits, best-of rules
 * and achievement reports. Most of them change a field of the SaveManager's data by reference and
 * finish with Store, which assigns and then saves. Where achievements are reported, the profile is
 * updated first, so a report that reads it finds the new state.
 */
#include "game/services/LegacyProfileFacade.h"

#include <algorithm>

#include "engine/core/Maths.h"
#include "engine/core/Service.h"
#include "game/services/AchievementIds_Tarn.h"
#include "game/services/AchievementManager.h"
#include "game/services/AchievementSystem_Tarn.h"

using namespace Engine;

namespace Vrell {

// The local struct gives this one value a service type of its own. The result is a reference, so
// callers change the mode by assigning to it; that assignment alone saves nothing.
ModeType& LegacyProfileFacade::selectedMode() {
    struct Chosen {
        ModeType mode{};
    };
    return Service<Chosen>().mode;
}

void LegacyProfileFacade::SetLevelComplete(int number, int modeInt) {
    SetLevelComplete(number);
    AchievementManager::HandleLevelCompleted(static_cast<ModeType>(modeInt), number);
}

// GetSelectedLevel reads back the mode's own record, not the key, so its answer changes when
// selectedMode does.
void LegacyProfileFacade::SetSelectedLevel(int number) {
    SaveManager::GetModeData(selectedMode()).selectedLevel = number;
    SaveManager::SetInt("SelectedLevel", number);
}

int LegacyProfileFacade::GetHighestUnlockedLevelLocal(ModeType mode) {
    return SaveManager::GetHighestUnlockedLevelLocal(static_cast<int>(mode));
}

void LegacyProfileFacade::UnlockLevelLocal(ModeType mode, int localIndex) {
    int& highest = SaveManager::GetModeData(mode).highestUnlockedLevelIndex;
    // The mark only rises: with 4 stored, 2 changes and saves nothing, while 6 is stored and
    // saved.
    if (localIndex > highest) Store(highest, localIndex);
}

LocalLevelSaveData& LegacyProfileFacade::GetLocalLevelData(ModeType mode, int localIndex) {
    return SaveManager::GetLocalLevelData(static_cast<int>(mode), localIndex);
}

void LegacyProfileFacade::SaveLevelProgress(ModeType mode, int localIndex, int stars, float completionTime) {
    LocalLevelSaveData& level = GetLocalLevelData(mode, localIndex);
    level.starsAchieved = std::max(level.starsAchieved, stars);
    // A best time of 0 means none yet. From 0, a run of 62.5 is kept, a later 70 is ignored and 58
    // replaces it.
    if (level.bestTime == 0 || completionTime < level.bestTime) level.bestTime = completionTime;
    // This must stay last, as its save is the one that covers the stars and the time set above.
    Store(level.isCompleted, true);
}

void LegacyProfileFacade::SetFreeRoam(bool value) {
    // With false the mode id stays as it is, so free roam ends when another mode's id is written.
    if (value) Store(Data().currentActiveModeId, static_cast<int>(ModeType::FreeRoam));
}

void LegacyProfileFacade::SetUnlockedVehicle(int number) {
    Store(Vehicle(number).isUnlocked, true);
    // Vehicle 1 alone reports this achievement, and does so again on each repeated call.
    if (number == 1) AchievementSystem_Tarn::ReportProgress(AchievementIds_Tarn::NewRideUnlocked, 100);
    AchievementManager::ReportFleet();
}

void LegacyProfileFacade::SetUnlockPercent(int number) {
    // Out-of-range input is pulled to the nearer end: 130 is stored as 100 and -5 as 0.
    Store(Data().unlockPercent, std::clamp(number, 0, 100));
}

void LegacyProfileFacade::SetAvatarIndex(int number) {
    Store(Data().playerAvatarIndex, std::clamp(number, 0, 100));
}

void LegacyProfileFacade::IncreaseCash(int v) {
    // A plain sum of two ints could overflow, which is undefined in C++, hence the helper.
    Store(Data().cash, SaturatingAdd(Data().cash, v));
}

void LegacyProfileFacade::IncreaseScore(int v) {
    Store(Data().score, SaturatingAdd(Data().score, v));
}

bool LegacyProfileFacade::SetBool(std::string_view name, bool value) {
    SaveManager::SetBool(name, value);
    return true;
}

}  // namespace Vrell
