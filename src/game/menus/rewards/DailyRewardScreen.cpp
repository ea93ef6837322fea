/*
 * Takes a daily reward from the button press to the saved profile. A claim hands out the reward
 * for `currentDay`, stamps the time, then either advances the day or marks the sequence complete.
 * `currentDay` is the screen's own copy of the profile's day, read at creation and moved on by
 * each claim but the last, while readiness and the time left are asked of `DailyRewardClock` on
 * each frame. Cash goes through an object of its own, so closing the screen does not stop the
 * payment.
 */
#include "game/menus/rewards/DailyRewardScreen.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "game/events/GameEventSystem.h"
#include "game/menus/OptionalParts.h"
#include "game/menus/rewards/DailyRewardClock.h"
#include "game/profile/SaveManager.h"
#include "game/views/modal/ModalWindow.h"

using namespace Engine;

namespace Vrell {
namespace {

constexpr int kVehicles = 20;
constexpr int kFirstRewardItem = 2;

/// Cash that is on its way while the coins fly. It outlives the screen and the scene, and pays at once if the game is
/// put away or ended first.
class PendingCash : public Component {
public:
    int amount = 0;

protected:
    void OnCreate() override {
        Owner().KeepAcrossScenes();
        CallLater("Pay", &PendingCash::Pay, 1);
    }
    void OnApplicationPaused(bool /*paused*/) override { Pay(); }
    void OnApplicationQuit() override { Pay(); }

private:
    void Pay() {
        // Zero marks a payment already made. The timer, a pause, a resume and a quit can each lead
        // here, and whichever comes first empties `amount`, so a reward of 500 is added once.
        if (amount == 0) return;
        Owner().Destroy();
        int& cash = SaveManager::Data().cash;
        cash = SaturatingAdd(cash, std::exchange(amount, 0));
        SaveManager::Save();
        UI::GameEventSystem::TriggerCoinsUpdated(cash);
    }
};

void Announce(const std::string& header, const std::string& body) {
    SimpleModalWindow::Create(true).SetHeader(header).SetBody(body).Show();
}

void UnlockRandomItemForAll(CustomizationCategory category, int lastItem) {
    // Drawn once, outside the loop, so that vehicles 0 to 19 get the same item. For paint
    // `lastItem` is 18, and the bounds handed to `Range` are 2 and 19.
    const int item = Random::Shared().Range(kFirstRewardItem, lastItem + 1);
    for (int vehicle = 0; vehicle < kVehicles; ++vehicle) SaveManager::UnlockCustomization(vehicle, category, item);
}

void giveDay2RewardPaint() {
    UnlockRandomItemForAll(CustomizationCategory::BodyPaint, 18);
    Announce(
        "Day 2 Reward Claimed!",
        "You've unlocked a brand new paint color! Visit the garage now and customize your truck with a fresh style.");
}

void giveDay4RewardRim() {
    UnlockRandomItemForAll(CustomizationCategory::Rims, 41);
    Announce(
        "Day 4 Reward Claimed!",
        "Great! You've unlocked a new rim. Head to the garage and upgrade your vehicle's style with fresh wheels!");
}

void giveDay6RewardSpoiler() {
    UnlockRandomItemForAll(CustomizationCategory::Spoiler, 22);
    Announce("Day 6 Reward Claimed!",
             "Spoiler unlocked! Time to hit the garage and boost your truck’s style and attitude!");
}

void GiveTruck() {
    SaveManager::UnlockVehicle(DailyRewardScreen::kDay7Vehicle);
    Announce("Ultimate Reward Unlocked!",
             "Amazing! You've claimed all daily rewards and unlocked a brand new Truck. Go to the garage and enjoy "
             "your new ride!");
}

void AskForNotificationPermission(DailyRewardNotificationManager* manager) {
    if (manager) manager->RequestPermission();
}

std::string CountdownLabel() {
    const PlayerData& profile = SaveManager::Data();
    // Tested first, because the checks below know nothing of a finished sequence and would go on
    // to promise another reward.
    if (profile.dailyRewardsCompleted) return "All rewards claimed!";
    if (profile.dailyRewardLastClaimDate.empty()) return "";
    const auto seconds = DailyRewardClock::Remaining().count();
    if (seconds <= 0) return "Reward Ready!";
    // With 3725 seconds left, 3725 / 3600 gives 1 hour, 3725 / 60 is 62 and leaves 2 minutes, and
    // 3725 % 60 leaves 5 seconds: "01:02:05".
    return fmt::format("Next reward in: {:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

}  // namespace

void DayViewButton::SetState(bool isClaimed, bool isActive, bool isLocked) {
    if (claimedIcon) claimedIcon->SetActive(isClaimed);
    if (activeHighlight) activeHighlight->SetActive(isActive);
    if (lockedIcon) lockedIcon->SetActive(isLocked);
}

void DailyRewardScreen::OnCreate() {
    // A saved 0 becomes 1 and a saved 9 becomes 7, so the slots and `GiveReward` work with a day
    // from 1 to 7.
    currentDay = std::clamp(SaveManager::Data().dailyRewardCurrentDay, 1, kDays);
    AssignButtonListeners();
}

void DailyRewardScreen::AssignButtonListeners() {
    UI::Parts::Bind(claimButton, this, &DailyRewardScreen::ClaimReward);
    UI::Parts::Bind(closeButton, this, &DailyRewardScreen::ClosePanel);
}

void DailyRewardScreen::OnPushed() {
    VrellAnimatedView::OnPushed();
    if (rewardPanel) rewardPanel->SetActive(true);
    UpdateUI();
    UpdateRewardAvailability();
}

void DailyRewardScreen::OnFirstFrame() {
    if (SaveManager::Data().dailyRewardsCompleted) return ClosePanel();
    UpdateUI();
    UpdateRewardAvailability();
}

void DailyRewardScreen::ClosePanel() {
    // Off the stack there is nothing to pop, so just the panel is hidden; `OnPushed` shows it
    // again.
    if (isInStack()) {
        PopMe();
    } else if (rewardPanel) {
        rewardPanel->SetActive(false);
    }
}

void DailyRewardScreen::UpdateUI() {
    int day = 1;
    for (DayViewButton* slot : daySlots) {
        if (slot) slot->SetState(day < currentDay, day == currentDay, currentDay < day);
        // Advances past an empty slot too, so that the later ones keep their day. With
        // `currentDay` at 3, slots 1 and 2 are claimed, 3 is active and the rest are locked.
        ++day;
    }
}

void DailyRewardScreen::UpdateRewardAvailability() {
    if (SaveManager::Data().dailyRewardsCompleted) return ShowCompletedState();
    UpdateCountdown();
}

void DailyRewardScreen::UpdateCountdown() {
    countdownText->SetText(CountdownLabel());
    // Repeated on each frame, so the button comes alive by itself when the wait ends on an open
    // screen.
    claimButton->SetInteractable(DailyRewardClock::IsRewardReady());
}

void DailyRewardScreen::ShowCompletedState() {
    UpdateCountdown();
    // `currentDay` stays at 7 after the last claim, and `UpdateUI` would show that day as active,
    // so the slots are set directly.
    for (DayViewButton* slot : daySlots) {
        if (slot) slot->SetState(true, false, false);
    }
}

void DailyRewardScreen::ClaimReward() {
    if (!DailyRewardClock::IsRewardReady()) return;
    // Must come before the day advances: a claim on day 3 pays 1000, and then 4 is saved as the
    // next day.
    GiveReward(currentDay);
    DailyRewardClock::StampClaim();

    PlayerData& profile = SaveManager::Data();
    if (currentDay >= kDays) {
        profile.dailyRewardsCompleted = true;
        SaveManager::Save();
        // Leaves before the prompt and the reminder, as there is no next reward to announce.
        return ShowCompletedState();
    }
    profile.dailyRewardCurrentDay = ++currentDay;
    SaveManager::Save();
    claimButton->SetInteractable(false);
    showNotificationPrompt();
    if (notificationManager) notificationManager->ScheduleDailyRewardNotification();
    UpdateUI();
}

void DailyRewardScreen::GiveReward(int day) {
    ClosePanel();
    switch (day) {
        case 1: GiveCash(kDay1Cash); break;
        case 2: giveDay2RewardPaint(); break;
        case 3: GiveCash(kDay3Cash); break;
        case 4: giveDay4RewardRim(); break;
        case 5: GiveCash(kDay5Cash); break;
        case 6: giveDay6RewardSpoiler(); break;
        // Reached on day 7 alone, because `currentDay` starts within 1 to 7 and `ClaimReward` does
        // not raise it past 7.
        default: GiveTruck();
    }
    rewardGivenEvent.Raise();
}

void DailyRewardScreen::GiveCash(int amount) {
    coinsRewardEvent.Raise();
    // `OnCreate` sets the timer without reading `amount`, so the sum can be filled in once the
    // component exists.
    SceneObject::Create("Pending cash").AddComponent<PendingCash>().amount = amount;
}

void DailyRewardScreen::showNotificationPrompt() {
    // The screen is gone by the time the player answers, so the answer holds the manager itself.
    const auto onYes = [manager = notificationManager] { AskForNotificationPermission(manager); };
    SimpleModalWindow::Create(true)
        .SetHeader("Reward Claimed!")
        .SetBody("Do you want us to notify you when your next reward is ready?")
        .AddButton("Yes", onYes)
        .AddButton("No")
        .Show();
}

void DailyRewardScreen::ResetDailyRewards() {
    PlayerData& profile = SaveManager::Data();
    profile.dailyRewardCurrentDay = 1;
    profile.dailyRewardLastClaimDate.clear();
    // Has to be cleared along with the day, or `OnFirstFrame` would go on closing the screen.
    profile.dailyRewardsCompleted = false;
    SaveManager::Save();
}

}  // namespace Vrell
