#pragma once

#include "game/events/GameEnums.h"
#include "game/hud/widgets/EventTriggButton.h"
#include "game/hud/widgets/JoystickSliders.h"
#include "game/views/VrellAnimatedView.h"

namespace Vrell::UI::GamePlay::HUD {

/// The hold button or the slider that works an interactive animation or timeline, through the hub.
class InteractiveAnimHUDView : public VrellAnimatedView {
public:
    // Each is optional.
    Engine::Ref<Engine::SceneObject> holdButtonContainer;
    Engine::Ref<EventTriggButton> holdButton;
    Engine::Ref<JoystickSlider> horizontalSlider;
    Engine::Ref<JoystickSlider> verticalSlider;
    Engine::Ref<Engine::Image> progressFill;

    /// Shows the one control that fits.
    void Setup(InteractiveControlType type, Engine::SlideDirection direction,
               const std::shared_ptr<Engine::Sprite>& buttonSprite = nullptr);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBecomeForeground() override;

private:
    static void OnSliderChanged(float val);
    static void OnHoldButtonDown();
    static void OnHoldButtonUp();
    void UpdateVisualsLocally(float val) const;
    void ShowProgress(float progress) const;

    Engine::Ref<JoystickSlider> activeSlider;
};

}  // namespace Vrell::UI::GamePlay::HUD
