#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"

namespace Vrell::UI::GamePlay::HUD {

/// The banner that slides in with every objective or message that the hub announces, holds, and slides out again.
class MissionObjectivePopup : public Engine::Component {
public:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Text> objectiveText;
    Engine::Ref<Engine::RectTransform> panelRect;
    Engine::Ref<Engine::Button> closeButton;
    // Seconds of game time.
    float slideDuration = 0.5f;
    float displayDuration = 3;
    // Anchored positions of the panel.
    float offscreenY = 200;
    float onscreenY = -50;

    void ShowPopup(const std::string& text);
    void ClosePopup();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HideAtOnce();
    /// False when there is nothing to move.
    bool BeginSequence();
    void AppendSlide(float y, float alpha, Engine::Ease ease);

    Engine::Tween animSequence;
};

}  // namespace Vrell::UI::GamePlay::HUD
