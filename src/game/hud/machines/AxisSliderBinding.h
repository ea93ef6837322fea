#pragma once

#include <vector>

#include "game/hud/widgets/JoystickSliders.h"
#include "game/machines/IInteractiveVehicle.h"

namespace Vrell::UI::GamePlay::HUD {

using AxisSliders = std::vector<Engine::Ref<BidirectionalJoystickSlider>>;

/// Lays a machine's axes onto a panel's sliders, and passes their values on for as long as the machine lives.
class AxisSliderBinding : public Engine::Object {
public:
    using Machine = LevelArchitecture::MissionSystem::IInteractiveVehicle;

    /// The machine must be a component. An axis gets the slot that it prefers, unless an earlier one has it, or the
    /// lowest free one if there is no such slot. Sliders that are left over are hidden.
    void Bind(Machine& machine, const AxisSliders& sliders);
    /// Stops the machine and lets go of it.
    void Unbind();
    /// Zeroes the sliders and all the machine's axes.
    void ResetInputs() const;

private:
    using Axis = LevelArchitecture::MissionSystem::AxisControlDescriptor;

    void BindSlot(BidirectionalJoystickSlider& slider, const Axis& axis);
    void Send(const std::string& controlId, float value) const;

    Engine::Ref<Engine::Object> boundVehicle;
    std::vector<Axis> activeAxes;
    AxisSliders boundSliders;
};

}  // namespace Vrell::UI::GamePlay::HUD
