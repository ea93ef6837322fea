#pragma once

#include <memory>

#include "game/catalogue/LevelDataset.h"
#include "game/catalogue/VehicleDatabase.h"

// What the player has chosen, looked up in the catalogues. The profile may hold any number, so read it through these.
namespace Vrell::Selection {

/// Names no mode until the first level is launched.
ModeType ActiveMode();
/// Null when there is no catalogue, or the mode is not in it.
std::shared_ptr<ModeProfile> Mode(ModeType mode = ActiveMode());
/// As stored, so possibly outside the mode's levels.
int LevelIndex(ModeType mode = ActiveMode());
/// Null when the catalogue, the mode or the level is missing.
std::shared_ptr<LevelData> Level(ModeType mode = ActiveMode());

/// Vehicle 0 when the stored index is outside the catalogue.
int VehicleIndex();
/// Null only when the catalogue is missing or empty.
std::shared_ptr<VehicleProfile> Vehicle();

}  // namespace Vrell::Selection
