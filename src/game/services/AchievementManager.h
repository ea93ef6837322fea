#pragma once

#include <string>

#include "game/events/GameEnums.h"

namespace Vrell {

/// The rules that turn what the hub announces into achievements.
class AchievementManager {
public:
    AchievementManager() = delete;

    /// Subscribes for the whole run. A start-up hook calls it.
    static void Initialize();

    static void HandleVehicleUnlocked(int id);
    static void HandleCustomizationUnlocked(CustomizationCategory category, int id);
    /// Progress follows the level's position in its mode, not a count of completed levels.
    static void HandleLevelCompleted(ModeType mode, int levelIndex);
    static void HandleVehicleUpgraded(const std::string& statName);

    /// Reports the share of the vehicles that the profile owns.
    static void ReportFleet();
};

}  // namespace Vrell
