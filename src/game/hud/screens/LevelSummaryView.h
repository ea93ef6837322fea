#pragma once

#include <functional>

#include "engine/ui/widgets/Button.h"
#include "game/hud/objectives/ChecklistItemUI.h"
#include "game/views/VrellAnimatedView.h"

namespace Vrell::UI::GamePlay {

/// Lists the objectives that the player completed, one sliding in after another.
class LevelSummaryView : public VrellAnimatedView, public HUD::ChecklistRows {
public:
    Engine::Ref<Engine::Button> continueButton;
    // Seconds of real time.
    float itemFadeDuration = 0.4f;
    float itemMoveDuration = 0.5f;
    float delayBetweenItems = 0.15f;
    float slideDistance = -40;  ///< A row starts this far to the right of its place; negative starts it to the left.

    void Setup(std::function<void()> onContinue) { onContinueCallback = std::move(onContinue); }
    void OnPushed() override;
    /// Only the first click counts.
    void OnContinueClicked();

protected:
    void OnEnable() override { PopulateAndAnimateChecklist(); }
    void OnDisable() override { KillActiveTweens(); }

private:
    void PopulateAndAnimateChecklist();
    void SlideIn(HUD::ChecklistItemUI& row, float delay);
    void KillActiveTweens();

    std::function<void()> onContinueCallback;
    std::vector<Engine::Ref<HUD::ChecklistItemUI>> instantiatedItems;
    std::vector<Engine::Tween> activeTweens;
};

}  // namespace Vrell::UI::GamePlay
