/*
 * Shares out a machine's axes among a row of sliders and forwards slider movement to the machine.
 * Bind releases the previous machine first, gives each slot at most one axis, then connects the
 * sliders.
 */
#include "game/hud/machines/AxisSliderBinding.h"

using namespace Engine;

namespace Vrell::UI::GamePlay::HUD {

void AxisSliderBinding::Bind(Machine& machine, const AxisSliders& sliders) {
    Unbind();
    // The reference cast throws if the machine is not an Object.
    boundVehicle = dynamic_cast<Object&>(machine);
    activeAxes = machine.GetControlConfig().axes;

    std::vector<const Axis*> slots(sliders.size());
    for (const Axis& axis : activeAxes) {
        const int slot = axis.preferredSlotIndex;
        if (HasIndex(slots, slot) && !slots[slot]) slots[slot] = &axis;
    }
    // Axes without a valid preferred slot wait for this second pass, so they cannot take a place
    // another asked for. With 3 sliders and preferences 1, -1 and 0, the second axis gets slot 2.
    for (const Axis& axis : activeAxes) {
        const auto free = std::ranges::find(slots, nullptr);
        if (!HasIndex(slots, axis.preferredSlotIndex) && free != slots.end()) *free = &axis;
    }
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (!sliders[slot]) continue;
        sliders[slot]->Owner().SetActive(slots[slot] != nullptr);
        if (slots[slot]) BindSlot(*sliders[slot], *slots[slot]);
    }
}

void AxisSliderBinding::Unbind() {
    // Must come first, while boundVehicle and boundSliders still lead to the old machine.
    ResetInputs();
    for (const BidirectionalJoystickSlider* slider : boundSliders) {
        if (slider) slider->Slider().onValueChanged.UnsubscribeAll(this);
    }
    boundSliders.clear();
    boundVehicle = nullptr;
}

void AxisSliderBinding::ResetInputs() const {
    for (const BidirectionalJoystickSlider* slider : boundSliders) {
        if (slider) slider->Slider().SetValue(0);
    }
    // Also zeroes axes that got no slider.
    for (const Axis& axis : activeAxes) Send(axis.controlId, 0);
}

void AxisSliderBinding::BindSlot(BidirectionalJoystickSlider& slider, const Axis& axis) {
    boundSliders.emplace_back(slider);
    slider.Slider().onValueChanged.Subscribe(this, [this, id = axis.controlId](float value) { Send(id, value); });
    if (slider.labelText) slider.labelText->SetText(axis.displayName);
    if (slider.labelContainerObject) slider.labelContainerObject->SetActive(!axis.displayName.empty());
    slider.Slider().SetValue(0);
}

void AxisSliderBinding::Send(const std::string& controlId, float value) const {
    if (auto* machine = dynamic_cast<Machine*>(boundVehicle.Get())) machine->SetAxisInput(controlId, value);
}

}  // namespace Vrell::UI::GamePlay::HUD
