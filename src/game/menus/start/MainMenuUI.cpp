/*
 * Buttons are bound on creation, and a click runs through a fixed order: the global event system
 * hears of it, then the view's own signal is raised, and last comes the action. That action is a
 * push onto the stack that holds this view, a request to a service or a call to the reward
 * manager. Listeners therefore run while the menu is still as it was, and they may change it
 * before the action.
 */
#include "game/menus/start/MainMenuUI.h"

#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "game/events/GameEventSystem.h"
#include "game/menus/OptionalParts.h"
#include "game/menus/garage/GarageUI.h"
#include "game/menus/levels/LevelSelectionUI.h"
#include "game/menus/settings/SettingsUI.h"
#include "game/services/AchievementSystem_Tarn.h"
#include "game/services/AuthManager_Tarn.h"
#include "game/views/ViewStack.h"

using namespace Engine;

namespace Vrell::UI {

void MainMenuUI::SetupButtonCallbacks() {
    Parts::Bind(playButton, this, &MainMenuUI::NavigateToGarage);
    Parts::Bind(settingsButton, this, &MainMenuUI::NavigateToSettings);
    Parts::Bind(freeRoamButton, this, &MainMenuUI::OnFreeRoamPressed);
    Parts::Bind(rateUsButton, this, &MainMenuUI::OnRateUsPressed);
    Parts::Bind(achievementsButton, this, &MainMenuUI::OnAchievementsPressed);
    Parts::Bind(loginButton, this, &MainMenuUI::OnLoginPressed);
    Parts::Bind(dailyRewardButton, this, &MainMenuUI::OnDailyRewardPressed);
    // The store page is asked here alone, on creation, so the button does not follow a later
    // change.
    Parts::SetShown(rateUsButton, Services().storePage->Exists());
}

void MainMenuUI::OnBecomeForeground() {
    VrellAnimatedView::OnBecomeForeground();
    // Reported from the foreground hook rather than from OnPushed, so the state goes with being in
    // front and not with being added to the stack.
    GameEventSystem::TriggerStateChanged("MAINMENU");
}

void MainMenuUI::NavigateToGarage() {
    GameEventSystem::TriggerPlayClicked();
    onPlayClicked.Raise();
    // Tested after the events, because a listener may have taken this view off its stack.
    if (isInStack()) parentStack()->Push<GarageUI>();
}

void MainMenuUI::NavigateToSettings() {
    GameEventSystem::TriggerSettingsClicked();
    onSettingsClicked.Raise();
    if (isInStack()) parentStack()->Push<SettingsUI>();
}

void MainMenuUI::OnFreeRoamPressed() {
    Log::Info("[MainMenuUI] Free Roam Mode level selection initiated.");
    GameEventSystem::TriggerFreeRoamClicked();
    onFreeRoamClicked.Raise();
    // Free roam sends two pairs of events, the click and then the chosen mode. The mode goes out
    // before the level list opens, so its listeners are informed by then.
    GameEventSystem::TriggerLevelBasedModeSelected(ModeType::FreeRoam);
    onLevelBasedModeSelected.Raise(ModeType::FreeRoam);
    LevelSelectionUI::Open(parentStack(), ModeType::FreeRoam);
}

void MainMenuUI::OnRateUsPressed() {
    Log::Info("[MainMenuUI] Rating page redirection triggered.");
    GameEventSystem::TriggerRateUsClicked();
    onRateUsClicked.Raise();
    Services().storePage->Open();
}

void MainMenuUI::OnAchievementsPressed() {
    Log::Info("[MainMenuUI] Achievement UI overlay requested.");
    GameEventSystem::TriggerAchievementsClicked();
    onAchievementsClicked.Raise();
    AchievementSystem_Tarn::ShowAchievementsUI();
}

void MainMenuUI::OnLoginPressed() {
    Log::Info("[MainMenuUI] Manual authentication triggered.");
    GameEventSystem::TriggerLoginClicked();
    onLoginClicked.Raise();
    // Without an auth manager the click is still announced, but no sign-in starts.
    if (auto* signIn = AuthManager_Tarn::Instance()) signIn->ManualSignIn();
}

void MainMenuUI::OnDailyRewardPressed() {
    Log::Info("[MainMenuUI] Daily Reward panel show request.");
    GameEventSystem::TriggerDailyRewardClicked();
    onDailyRewardClicked.Raise();
    // The return ends the handler after the call, so the warning is logged only when there is no
    // manager.
    if (rewardManager) return rewardManager->ShowDailyReward();
    Log::Warning("[MainMenuUI] DailyRewardManager was not found in the active scene hierarchy.");
}

}  // namespace Vrell::UI
