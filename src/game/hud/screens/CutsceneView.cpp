#include "game/hud/screens/CutsceneView.h"

#include "game/catalogue/OJX.h"
#include "game/events/GameEventSystem.h"
#include "game/views/loading/LoadingManager.h"

namespace Vrell::UI::GamePlay {

void CutsceneView::Setup(std::function<void()> onSkip, float delayForSkipButton, bool allowSkipping) {
    customSkipAction = std::move(onSkip);
    delayBeforeSkipButtonAppears = delayForSkipButton;
    if (allowSkipping) CallLater("ShowSkipButton", &CutsceneView::ShowSkipButton, delayForSkipButton);
}

void CutsceneView::ShowSkipButton() {
    if (skipButton) skipButton->Owner().SetActive(true);
}

void CutsceneView::OnSkipClicked() {
    if (skipButton) skipButton->onClick.ClearSubscribers();
    if (!customSkipAction) {
        LoadingManager::StartLoading(OJX::CAREER_GAMESCENE_INDEX, true);
        return;
    }
    customSkipAction();
    if (isInStack()) PopMe();  // The action may have popped it already.
}

void CutsceneView::OnPushed() {
    VrellAnimatedView::OnPushed();
    if (!skipButton) return;
    skipButton->Owner().SetActive(false);
    skipButton->onClick.ClearSubscribers();
    skipButton->onClick.Subscribe(this, &CutsceneView::OnSkipClicked);
}

void CutsceneView::OnBecomeForeground() {
    VrellAnimatedView::OnBecomeForeground();
    GameEventSystem::TriggerStateChanged("CUTSCENE");
}

}  // namespace Vrell::UI::GamePlay
