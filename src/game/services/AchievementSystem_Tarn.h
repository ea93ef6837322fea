#pragma once

#include <string>

namespace Vrell {

/// Reports to the achievements service. While the player is signed out every call only logs; nothing is kept for later.
class AchievementSystem_Tarn {
public:
    AchievementSystem_Tarn() = delete;

    /// Unlocks at 100 or more, and then checks for the final achievement.
    static void ReportProgress(const std::string& achievementId, double percentage);
    static void UnlockAchievement(const std::string& achievementId);
    static void UpdateAchievementProgress(const std::string& achievementId, double percentage);
    /// Grants "Trucking Legend" if all the others are complete.
    static void CheckUnlockAllAchievements();
    static void ShowAchievementsUI();
};

}  // namespace Vrell
