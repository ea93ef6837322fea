/*
 * Freezes game time when the view is pushed, and lets its two buttons leave by loading a scene.
 */
#include "game/mission/PausingView.h"

#include "engine/scene/Time.h"
#include "game/catalogue/OJX.h"
#include "game/events/GameEventSystem.h"
#include "game/views/loading/LoadingManager.h"

using namespace Engine;

namespace Vrell::UI::GamePlay {
namespace {

void LeaveFor(int sceneIndex) {
    // Time must run again before the load, since the scale is global and would leave the next
    // scene frozen at 0.
    Time::SetScale(1);
    LoadingManager::StartLoading(sceneIndex, true);
}

}  // namespace

void PausingView::OnPushed() {
    VrellAnimatedView::OnPushed();
    Time::SetScale(0);
}

void PausingView::RestartGame() {
    LeaveFor(OJX::CAREER_GAMESCENE_INDEX);
}

void PausingView::GoToMainMenu() {
    LeaveFor(OJX::MAINMENU_INDEX);
}

void PausingView::SetupCallbacks() {
    if (restartButton) restartButton->onClick.Subscribe(&RestartGame);
    if (menuButton) menuButton->onClick.Subscribe(&GoToMainMenu);
}

void PausingView::OnBecomeForeground() {
    VrellAnimatedView::OnBecomeForeground();
    GameEventSystem::TriggerStateChanged(StateName());
}

}  // namespace Vrell::UI::GamePlay
