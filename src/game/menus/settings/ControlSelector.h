#pragma once

#include "engine/core/Color.h"
#include "engine/ui/widgets/Button.h"
#include "game/views/VrellAnimatedView.h"

namespace Vrell::UI {

/// Asks whether to drive by touch or by keyboard, and holds game time meanwhile. It works on a stack or off one.
class ControlSelector : public VrellAnimatedView {
public:
    Engine::Ref<Engine::SceneObject> popupPanel;
    // The colours go to the `Image` on each button's object.
    Engine::Ref<Engine::Button> touchButton;
    Engine::Ref<Engine::Button> keyboardButton;
    Engine::Ref<Engine::Button> applyButton;
    Engine::Color normalColor = Engine::kWhite;
    Engine::Color selectedColor{0, 1, 0, 1};
    int selectedControl = 0;   ///< `SavedSettings::kTouch` or `kKeyboard`.
    float timeScaleAfter = 1;  ///< 0 for an opener that stands in a paused game.

    void OnPushed() override;
    void SelectControl(int type);
    void ApplySelected();

protected:
    void OnFirstFrame() override;

private:
    void UpdateUI();
};

/// Applies the saved choice of touch or keyboard when its scene starts, or has the player make it.
class ControlSelectorBootstrapper : public Engine::Component {
public:
    /// One that stands inactive in the scene. Without it, the chooser is pushed on the global stack.
    Engine::Ref<ControlSelector> controlSelectorView;

    void InitializeControls();
    static void ApplyControl(int type);
    static void SetAndApply(int type);
    void ShowControlSelectorView();

protected:
    void OnFirstFrame() override { InitializeControls(); }
};

}  // namespace Vrell::UI
