/*
 * Turns the numbers stored in the profile into catalogue entries. Nothing is cached: each call
 * reads the profile again and so follows a changed choice.
 */
#include "game/profile/Selection.h"

#include "game/profile/SaveManager.h"

namespace Vrell::Selection {

ModeType ActiveMode() {
    return static_cast<ModeType>(SaveManager::Data().currentActiveModeId);
}

std::shared_ptr<ModeProfile> Mode(ModeType mode) {
    const auto catalogue = LevelDataset::Instance();
    return catalogue ? catalogue->GetMode(mode) : nullptr;
}

int LevelIndex(ModeType mode) {
    // Asking about a mode without a record appends one, with level 0 selected.
    return SaveManager::GetModeData(mode).selectedLevel;
}

std::shared_ptr<LevelData> Level(ModeType mode) {
    const auto profile = Mode(mode);
    return profile ? profile->GetLevel(LevelIndex(mode)) : nullptr;
}

// With five vehicles, a stored 9 gives 0. The profile keeps its 9.
int VehicleIndex() {
    const auto catalogue = VehicleDatabase::Instance();
    const int stored = SaveManager::Data().selectedVehicleIndex;
    return catalogue && catalogue->GetVehicle(stored) ? stored : 0;
}

std::shared_ptr<VehicleProfile> Vehicle() {
    const auto catalogue = VehicleDatabase::Instance();
    return catalogue ? catalogue->GetVehicle(VehicleIndex()) : nullptr;
}

}  // namespace Vrell::Selection
