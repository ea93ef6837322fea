/*
 * Keeps one daily reminder waiting under a fixed id, and clears the app's badge when a
 * notification arrives. Permission and scheduling are independent here: a reminder is handed to
 * the service whether or not the player has been asked. Arrivals are handled while the component
 * is enabled, since the subscription is made and dropped with that state.
 */
#include "game/menus/rewards/DailyRewardNotificationManager.h"

#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "game/menus/rewards/DailyRewardClock.h"
#include "game/profile/SaveManager.h"

using namespace Engine;

namespace Vrell {
namespace {

constexpr const char* kAskedKey = "DR_NotificationPermissionAsked";
constexpr const char* kReminderId = "daily_reward_notification";

}  // namespace

void DailyRewardNotificationManager::OnEnable() {
    Services().notifications->received.Subscribe(this, &DailyRewardNotificationManager::OnNotificationReceived);
}

void DailyRewardNotificationManager::OnDisable() {
    Services().notifications->received.UnsubscribeAll(this);
}

void DailyRewardNotificationManager::RequestPermission() {
    if (SaveManager::HasKey(kAskedKey)) return Log::Info("Notification permission already asked");
    // Set before the platform is asked and whatever the answer will be, so a refusal is not
    // followed by a second request.
    SaveManager::SetInt(kAskedKey, 1);
    Services().notifications->RequestPermission();
    Log::Info("Notification permission requested");
}

void DailyRewardNotificationManager::ScheduleDailyRewardNotification() {
    Services().notifications->Cancel(kReminderId);
    Services().notifications->Schedule(
        {kReminderId, "Daily Reward Ready!", "Your reward is ready! Come back and claim it."}, DailyRewardClock::kWait);
    Log::Info("Daily reward notification scheduled");
}

void DailyRewardNotificationManager::OnNotificationReceived(const Notification& notification) {
    Log::Info("Notification received: {}", notification.title);
    if (notification.launchedApplication) Log::Info("App opened from notification");
    Services().notifications->SetBadge(0);
}

}  // namespace Vrell
