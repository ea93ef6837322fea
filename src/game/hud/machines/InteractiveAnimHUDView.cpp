#include "game/hud/machines/InteractiveAnimHUDView.h"

#include "game/events/GameEventSystem.h"

using namespace Engine;

namespace Vrell::UI::GamePlay::HUD {

void InteractiveAnimHUDView::Setup(InteractiveControlType type, SlideDirection direction,
                                   const std::shared_ptr<Sprite>& buttonSprite) {
    const bool vertical = direction == SlideDirection::BottomToTop || direction == SlideDirection::TopToBottom;
    activeSlider = nullptr;
    if (type == InteractiveControlType::Slider) activeSlider = vertical ? verticalSlider : horizontalSlider;
    if (activeSlider) activeSlider->Setup(direction, buttonSprite);

    for (const JoystickSlider* slider : {horizontalSlider, verticalSlider}) {
        if (slider) slider->Owner().SetActive(slider == activeSlider);
    }
    if (holdButtonContainer) holdButtonContainer->SetActive(type == InteractiveControlType::Button);
}

void InteractiveAnimHUDView::OnCreate() {
    for (const JoystickSlider* slider : {horizontalSlider, verticalSlider}) {
        if (slider) slider->Slider().onValueChanged.Subscribe(&OnSliderChanged);
    }
    if (!holdButton) return;
    holdButton->onDown.Subscribe(&OnHoldButtonDown);
    holdButton->onUp.Subscribe(&OnHoldButtonUp);
}

void InteractiveAnimHUDView::OnEnable() {
    GameEventSystem::OnInteractiveAnimSlider.Subscribe(this, &InteractiveAnimHUDView::UpdateVisualsLocally);
    GameEventSystem::OnInteractiveAnimProgressUpdated.Subscribe(this, &InteractiveAnimHUDView::ShowProgress);
}

void InteractiveAnimHUDView::OnDisable() {
    // The slider can no longer spring back, and its last value would keep the animation going.
    if (activeSlider) activeSlider->Slider().SetValue(0);
    GameEventSystem::OnInteractiveAnimSlider.UnsubscribeAll(this);
    GameEventSystem::OnInteractiveAnimProgressUpdated.UnsubscribeAll(this);
}

void InteractiveAnimHUDView::OnBecomeForeground() {
    VrellAnimatedView::OnBecomeForeground();
    OnHoldButtonUp();
    if (activeSlider) activeSlider->Slider().SetValue(0);
}

void InteractiveAnimHUDView::OnSliderChanged(float val) {
    GameEventSystem::TriggerInteractiveAnimSlider(val);
}

void InteractiveAnimHUDView::OnHoldButtonDown() {
    GameEventSystem::TriggerInteractiveAnimButton(true);
}

void InteractiveAnimHUDView::OnHoldButtonUp() {
    GameEventSystem::TriggerInteractiveAnimButton(false);
}

void InteractiveAnimHUDView::UpdateVisualsLocally(float val) const {
    if (activeSlider) activeSlider->Slider().SetValueWithoutNotify(val);
}

void InteractiveAnimHUDView::ShowProgress(float progress) const {
    if (progressFill) progressFill->SetFillAmount(progress);
}

}  // namespace Vrell::UI::GamePlay::HUD
