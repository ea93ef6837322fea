/*
 * Sends achievement progress to the player's service and grants the final achievement.
 * ReportProgress picks unlock or update by the percentage, then has the whole list loaded, and
 * GrantLegendIfEarned checks it when the reply arrives. Each step makes its own sign-in check, so
 * one ReportProgress while signed out logs two warnings.
 */
#include "game/services/AchievementSystem_Tarn.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "game/services/AchievementIds_Tarn.h"

using namespace Engine;

namespace Vrell {
namespace {

constexpr double kComplete = 100;

// The deed completes the logged sentence, so it is a bare verb phrase.
bool IsSignedInTo(const char* deed) {
    if (Services().signIn->IsAuthenticated()) return true;
    Log::Warning("Player not authenticated. Cannot {}.", deed);
    return false;
}

void Report(const std::string& id, double percentage, const char* verb, const std::string& successLine) {
    // The lambda captures by copy, so that the reply can come after this call has returned. Of the
    // verb only the pointer is copied, so it must outlive the reply, as a literal does.
    Services().achievements->Report(id, percentage, Reply<Failure>([=](const Failure& failure) {
                                        if (failure) return Log::Error("Failed to {} {}: {}", verb, id, *failure);
                                        Log::Info("{}", successLine);
                                    }));
}

void GrantLegendIfEarned(const std::optional<Achievements::List>& loaded, const Failure& failure) {
    if (failure) return Log::Error("Failed to load achievements: {}", *failure);
    if (!loaded) return Log::Warning("No achievements returned from cloud");
    for (const char* id : AchievementIds_Tarn::kRequiredForLegend) {
        const auto found = std::ranges::find(*loaded, id, &Achievement::id);
        // One absent or incomplete entry settles it, and the rest are not looked at.
        if (found == loaded->end() || !found->IsCompleted()) return Log::Info("Achievement {} not completed yet", id);
    }
    // Not ReportProgress, which would load the list again, find it complete and come back here
    // without end.
    AchievementSystem_Tarn::UnlockAchievement(AchievementIds_Tarn::TruckingLegend);
    Log::Info("Trucking Legend achievement unlocked!");
}

}  // namespace

void AchievementSystem_Tarn::ReportProgress(const std::string& achievementId, double percentage) {
    // 99.5 is sent as progress and 100 as an unlock; anything above 100 also goes out as exactly
    // 100.
    if (percentage >= kComplete) {
        UnlockAchievement(achievementId);
    } else {
        UpdateAchievementProgress(achievementId, percentage);
    }
    CheckUnlockAllAchievements();
}

void AchievementSystem_Tarn::UnlockAchievement(const std::string& achievementId) {
    if (!IsSignedInTo("unlock achievement")) return;
    Report(achievementId, kComplete, "unlock", "Achievement unlocked: " + achievementId);
}

void AchievementSystem_Tarn::UpdateAchievementProgress(const std::string& achievementId, double percentage) {
    if (!IsSignedInTo("update achievement")) return;
    Report(achievementId, percentage, "update", fmt::format("Achievement {} progress: {}%", achievementId, percentage));
}

void AchievementSystem_Tarn::CheckUnlockAllAchievements() {
    if (!IsSignedInTo("check final achievement")) return;
    Services().achievements->Load(Reply<std::optional<Achievements::List>, Failure>(GrantLegendIfEarned));
}

void AchievementSystem_Tarn::ShowAchievementsUI() {
    if (!IsSignedInTo("show achievements")) return;
    Services().achievements->ShowView(Reply<>([] { Log::Info("Achievements UI closed"); }));
}

}  // namespace Vrell
