/*
 * Shows a notification while a daily reward is ready, and opens the reward screen on request.
 */
#include "game/menus/rewards/DailyRewardManager.h"

#include "engine/core/Log.h"
#include "game/menus/rewards/DailyRewardClock.h"
#include "game/menus/rewards/DailyRewardScreen.h"
#include "game/views/GlobalViewStack.h"

using namespace Engine;

namespace Vrell {

void DailyRewardManager::OnFirstFrame() {
    constexpr float kCheckInterval = 2;
    // Asks again every 2 seconds, since a wait can run out while the menu is open.
    CallRepeating("CheckRewardAvailability", &DailyRewardManager::CheckRewardAvailability, 0, kCheckInterval);
}

void DailyRewardManager::CheckRewardAvailability() {
    if (notificationImage) notificationImage->SetActive(DailyRewardClock::IsRewardReady());
}

void DailyRewardManager::OpenRewardScreen() {
    if (auto* stack = UI::GlobalViewStack::Instance()) {
        stack->Push<DailyRewardScreen>();
    } else {
        Log::Warning("[DailyRewardManager] The view stack or the reward screen's template is missing.");
    }
    // Hidden without waiting for the next check, which shows it again if the reward is still
    // unclaimed.
    if (notificationImage) notificationImage->SetActive(false);
}

}  // namespace Vrell
