#pragma once

#include "engine/ui/widgets/Button.h"
#include "game/events/GameEnums.h"
#include "game/menus/rewards/DailyRewardManager.h"
#include "game/views/VrellAnimatedView.h"

namespace Vrell::UI {

/// The bottom view of the menu scene. Each button tells the hub, then its own event, and then acts.
class MainMenuUI : public VrellAnimatedView {
public:
    Engine::Ref<Engine::Button> playButton;
    Engine::Ref<Engine::Button> settingsButton;
    Engine::Ref<Engine::Button> freeRoamButton;
    Engine::Ref<Engine::Button> rateUsButton;  ///< Hidden when the game has no store page.
    Engine::Ref<Engine::Button> achievementsButton;
    Engine::Ref<Engine::Button> loginButton;
    Engine::Ref<Engine::Button> dailyRewardButton;

    Engine::Ref<DailyRewardManager> rewardManager;

    Engine::Signal<> onPlayClicked;
    Engine::Signal<> onSettingsClicked;
    Engine::Signal<> onFreeRoamClicked;
    Engine::Signal<> onRateUsClicked;
    Engine::Signal<> onAchievementsClicked;
    Engine::Signal<> onLoginClicked;
    Engine::Signal<> onDailyRewardClicked;
    Engine::Signal<ModeType> onLevelBasedModeSelected;

    void NavigateToGarage();
    void NavigateToSettings();
    /// Straight to the level list, with the vehicle that was last saved.
    void OnFreeRoamPressed();
    void OnRateUsPressed();
    void OnAchievementsPressed();
    void OnLoginPressed();
    void OnDailyRewardPressed();

protected:
    void OnCreate() override { SetupButtonCallbacks(); }
    void OnBecomeForeground() override;

private:
    void SetupButtonCallbacks();
};

}  // namespace Vrell::UI
