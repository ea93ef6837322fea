#pragma once

#include "game/menus/rewards/VehicleLevelBasedUnlockController.h"

namespace Vrell::Content {

void RegisterDailyRewardScreen();
/// For the menu scene's builder: what keeps the badge, the reminder and the flying coins while screens come and go.
void BuildDailyRewards();

void RegisterUnlockScreen();
/// For the menu scene's builder: the garage whose door the unlock meter opens. It stands apart from the showroom, and
/// takes the camera only once the sequence begins.
UI::VehicleLevelBasedUnlockController& BuildUnlockGarage();

}  // namespace Vrell::Content
