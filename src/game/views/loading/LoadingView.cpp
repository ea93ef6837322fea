/*
 * Switches between a start and an end screen, and reports each step twice: through the view's own
 * signals and through the global event system. The continue button is listened to only between
 * push and pop.
 */
#include "game/views/loading/LoadingView.h"

#include "engine/scene/Time.h"
#include "game/events/GameEventSystem.h"

using namespace Engine;

namespace Vrell::UI {

void LoadingView::ShowStartScreen() {
    ShowScreen(false);
    onStartScreenShown.Raise();
    GameEventSystem::TriggerLoadingStartScreenShown();
}

void LoadingView::ShowEndScreen() {
    ShowScreen(true);
    onEndScreenShown.Raise();
    GameEventSystem::TriggerLoadingEndScreenShown();
}

void LoadingView::OnContinueClicked() {
    onContinueClicked.Raise();
    GameEventSystem::TriggerLoadingContinueClicked();
    Time::SetScale(1);
    // Listeners called above may already have popped the view, hence the check.
    if (isInStack()) PopMe();
}

void LoadingView::OnPushed() {
    constexpr int kAboveAllScreens = 999;
    VrellAnimatedView::OnPushed();
    if (canvas()) {
        canvas()->overrideSorting = true;
        canvas()->sortingOrder = kAboveAllScreens;
    }
    // A view pushed again after its end screen was shown must begin with the start screen.
    ShowStartScreen();
    if (Button* button = loadingEndScreenContinueButton)
        button->onClick.Subscribe(this, &LoadingView::OnContinueClicked);
}

// Ends the subscription made in `OnPushed`, so that pushes and pops stay paired.
void LoadingView::OnPopped() {
    VrellAnimatedView::OnPopped();
    if (Button* button = loadingEndScreenContinueButton)
        button->onClick.Unsubscribe(this, &LoadingView::OnContinueClicked);
}

void LoadingView::ShowScreen(bool end) {
    if (loadingStartScreen) loadingStartScreen->SetActive(!end);
    if (loadingEndScreen) loadingEndScreen->SetActive(end);
}

}  // namespace Vrell::UI
