#pragma once

#include <vector>

#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/menus/rewards/DailyRewardNotificationManager.h"
#include "game/views/VrellAnimatedView.h"

namespace Vrell {

/// One day's slot. Each of its objects is optional.
class DayViewButton : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> claimedIcon;
    Engine::Ref<Engine::SceneObject> lockedIcon;
    Engine::Ref<Engine::SceneObject> activeHighlight;

    void SetState(bool isClaimed, bool isActive, bool isLocked);
};

/// Seven rewards, claimed in order and at least a day apart. A missed day costs nothing, and after the seventh the
/// sequence is over for good.
class DailyRewardScreen : public UI::VrellAnimatedView {
public:
    static constexpr int kDays = 7;
    static constexpr int kDay1Cash = 500;
    static constexpr int kDay3Cash = 1000;
    static constexpr int kDay5Cash = 2000;
    static constexpr int kDay7Vehicle = 18;

    Engine::Ref<Engine::SceneObject> rewardPanel;
    Engine::Ref<Engine::Button> claimButton;  ///< Required.
    Engine::Ref<Engine::Text> countdownText;  ///< Required.
    Engine::Ref<Engine::Button> closeButton;
    std::vector<Engine::Ref<DayViewButton>> daySlots;
    Engine::Ref<DailyRewardNotificationManager> notificationManager;  ///< Without one there is no reminder.

    Engine::Signal<> rewardGivenEvent;
    Engine::Signal<> coinsRewardEvent;  ///< One second before the cash arrives.

    void OnPushed() override;
    /// Does nothing unless a reward is ready.
    void ClaimReward();
    void ClosePanel();
    /// Starts the profile's sequence over. An open screen does not notice.
    static void ResetDailyRewards();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override { UpdateCountdown(); }

private:
    void AssignButtonListeners();
    void UpdateUI();
    void UpdateRewardAvailability();
    void UpdateCountdown();
    void ShowCompletedState();
    void GiveReward(int day);
    void GiveCash(int amount);
    void showNotificationPrompt();

    int currentDay = 1;
};

}  // namespace Vrell
