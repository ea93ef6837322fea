#include "game/hud/objectives/MissionObjectivePopup.h"

#include "engine/ui/UiTween.h"
#include "game/events/GameEventSystem.h"

using namespace Engine;

namespace Vrell::UI::GamePlay::HUD {

void MissionObjectivePopup::ShowPopup(const std::string& text) {
    if (text.empty()) return;
    if (objectiveText) objectiveText->SetText(text);
    if (!BeginSequence()) return;
    HideAtOnce();
    AppendSlide(onscreenY, 1, Ease::OutBack);
    animSequence.AppendInterval(displayDuration);
    AppendSlide(offscreenY, 0, Ease::InBack);
}

void MissionObjectivePopup::ClosePopup() {
    if (BeginSequence()) AppendSlide(offscreenY, 0, Ease::InBack);
}

void MissionObjectivePopup::OnEnable() {
    GameEventSystem::OnObjectiveUpdated.Subscribe(this, &MissionObjectivePopup::ShowPopup);
    HideAtOnce();
    if (!closeButton) return;
    closeButton->onClick.ClearSubscribers();
    closeButton->onClick.Subscribe(this, &MissionObjectivePopup::ClosePopup);
}

void MissionObjectivePopup::OnDisable() {
    GameEventSystem::OnObjectiveUpdated.UnsubscribeAll(this);
    animSequence.Kill();
    if (closeButton) closeButton->onClick.ClearSubscribers();
}

void MissionObjectivePopup::HideAtOnce() {
    if (panelRect) panelRect->SetAnchoredPosition({panelRect->AnchoredPosition().x, offscreenY});
    if (canvasGroup) canvasGroup->alpha = 0;
}

bool MissionObjectivePopup::BeginSequence() {
    animSequence.Kill();
    if (!panelRect || !canvasGroup) return false;
    animSequence = Tween::Sequence(*this);
    return true;
}

void MissionObjectivePopup::AppendSlide(float y, float alpha, Ease ease) {
    animSequence.Append(UiTween::MoveY(*panelRect, y, slideDuration).SetEase(ease))
        .Join(UiTween::Fade(*canvasGroup, alpha, slideDuration));
}

}  // namespace Vrell::UI::GamePlay::HUD
