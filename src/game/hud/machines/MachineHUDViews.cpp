#include "game/hud/machines/MachineHUDViews.h"

#include "game/events/GameEventSystem.h"

namespace Vrell::UI::GamePlay::HUD {

void InteractiveVehicleHUDView::Setup(AxisSliderBinding::Machine* vehicle) {
    if (vehicle) return binding.Bind(*vehicle, controlSliders);
    binding.Unbind();
    Owner().SetActive(false);
}

void GenericVehicleHUDView::Setup(AxisSliderBinding::Machine* vehicle) {
    if (vehicle) return binding.Bind(*vehicle, auxSliders);
    binding.Unbind();
}

void CraneSliders::Setup(bool allowMove, bool allowSlide, bool allowWinch) const {
    if (moveSlider) moveSlider->Owner().SetActive(allowMove);
    if (slideSlider) slideSlider->Owner().SetActive(allowSlide);
    if (winchSlider) winchSlider->Owner().SetActive(allowWinch);
}

void CraneSliders::Connect() const {
    if (moveSlider) moveSlider->Slider().onValueChanged.Subscribe(&GameEventSystem::TriggerCraneMoveInput);
    if (slideSlider) slideSlider->Slider().onValueChanged.Subscribe(&GameEventSystem::TriggerCraneSlideInput);
    if (winchSlider) winchSlider->Slider().onValueChanged.Subscribe(&GameEventSystem::TriggerCraneWinchInput);
}

void CraneSliders::Zero() const {
    for (const BidirectionalJoystickSlider* slider : {moveSlider, slideSlider, winchSlider}) {
        if (slider) slider->Slider().SetValue(0);
    }
    GameEventSystem::TriggerCraneMoveInput(0);
    GameEventSystem::TriggerCraneSlideInput(0);
    GameEventSystem::TriggerCraneWinchInput(0);
}

}  // namespace Vrell::UI::GamePlay::HUD
