#include "game/hud/screens/LevelSummaryView.h"

#include "engine/core/Log.h"
#include "engine/ui/UiTween.h"
#include "engine/ui/layout/Layout.h"
#include "game/events/GameEventSystem.h"
#include "game/mission/MissionStep.h"

using namespace Engine;

namespace Vrell::UI::GamePlay {

void LevelSummaryView::OnPushed() {
    VrellAnimatedView::OnPushed();
    if (!continueButton) return;
    continueButton->onClick.ClearSubscribers();
    continueButton->onClick.Subscribe(this, &LevelSummaryView::OnContinueClicked);
}

void LevelSummaryView::OnContinueClicked() {
    if (continueButton) continueButton->onClick.ClearSubscribers();
    if (onContinueCallback) onContinueCallback();
}

void LevelSummaryView::PopulateAndAnimateChecklist() {
    KillActiveTweens();
    if (!CanMakeRows()) {
        Log::Warning(
            "[LevelSummaryView] contentContainer is not assigned, or both checklistItemTemplateA and "
            "checklistItemTemplateB are missing.");
        return;
    }
    DestroyRows();
    instantiatedItems.clear();
    const MissionStepList steps = GameEventSystem::CurrentMissionSteps();
    if (!steps || steps->empty()) {
        Log::Warning("[LevelSummaryView] CurrentMissionSteps is null or empty.");
        return;
    }
    for (const auto& step : *steps) {
        if (!step || step->objectiveText.empty() || !step->IsComplete()) continue;
        instantiatedItems.emplace_back(AddRow(instantiatedItems.size(), step->objectiveText))->SetCompleted();
    }
    for (std::size_t i = 0; i < instantiatedItems.size(); ++i)
        SlideIn(*instantiatedItems[i], delayBetweenItems * static_cast<float>(i));
}

void LevelSummaryView::SlideIn(HUD::ChecklistItemUI& row, float delay) {
    auto& group = row.Owner().GetOrAddComponent<CanvasGroup>();
    // The list's layout places the rows, and may do so again in any frame: a row slides by an offset from its place,
    // so that it is drawn at its start from the first frame on and the layout cannot put it back at rest.
    auto& element = row.Owner().GetOrAddComponent<LayoutElement>();
    activeTweens.push_back(UiTween::Fade(group, 1, itemFadeDuration).From(0).SetDelay(delay).Unscaled());
    activeTweens.push_back(UiTween::Nudge(element, Vec2(0), itemMoveDuration)
                               .From(Vec2(slideDistance, 0))
                               .SetEase(Ease::OutBack)
                               .SetDelay(delay)
                               .Unscaled());
}

void LevelSummaryView::KillActiveTweens() {
    for (const Tween& tween : activeTweens) tween.Kill();
    activeTweens.clear();
}

}  // namespace Vrell::UI::GamePlay
