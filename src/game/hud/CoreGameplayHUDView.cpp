/*
 * Wires the buttons of the gameplay HUD to the global view stack and announces the HUD's state
 * whenever it comes to the foreground. The buttons are bound once in OnCreate, and their handlers
 * look the stack up at each click, so a click without a stack does nothing.
 */
#include "game/hud/CoreGameplayHUDView.h"

#include "game/events/GameEventSystem.h"
#include "game/hud/objectives/MissionChecklistView.h"
#include "game/hud/screens/PauseMenuUI.h"
#include "game/views/GlobalViewStack.h"

namespace Vrell::UI::GamePlay::HUD {

namespace {

void OpenPauseMenu() {
    if (auto* screens = GlobalViewStack::Instance()) screens->Push<PauseMenuUI>();
}

void OpenChecklist() {
    auto* screens = GlobalViewStack::Instance();
    // Setup runs only on a view that was really pushed.
    if (auto* checklist = screens ? screens->Push<MissionChecklistView>() : nullptr) checklist->Setup();
}

}  // namespace

void CoreGameplayHUDView::SetupHUD(bool showMinimap) {
    if (minimapRoot) minimapRoot->SetActive(showMinimap);
}

void CoreGameplayHUDView::OnCreate() {
    if (pauseButton) pauseButton->onClick.Subscribe(&OpenPauseMenu);
    if (checklistButton) checklistButton->onClick.Subscribe(&OpenChecklist);
}

void CoreGameplayHUDView::OnBecomeForeground() {
    VrellAnimatedView::OnBecomeForeground();
    GameEventSystem::TriggerStateChanged("GAMEPLAY_HUD");
}

}  // namespace Vrell::UI::GamePlay::HUD
