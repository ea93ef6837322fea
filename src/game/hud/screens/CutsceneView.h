#pragma once

#include <functional>

#include "engine/ui/widgets/Button.h"
#include "game/views/VrellAnimatedView.h"

namespace Vrell::UI::GamePlay {

/// Lies over a cutscene, and after a while offers to skip it.
class CutsceneView : public VrellAnimatedView {
public:
    Engine::Ref<Engine::Button> skipButton;
    float delayBeforeSkipButtonAppears = 3;  ///< Seconds of game time.

    /// Right after the push. Without `onSkip`, skipping loads the game scene again.
    void Setup(std::function<void()> onSkip, float delayForSkipButton, bool allowSkipping);
    void ShowSkipButton();
    /// Only the first click counts.
    void OnSkipClicked();
    void OnPushed() override;

protected:
    void OnBecomeForeground() override;

private:
    std::function<void()> customSkipAction;
};

}  // namespace Vrell::UI::GamePlay
