#pragma once

#include <string>
#include <vector>

#include "game/events/GameEnums.h"

namespace Vrell::LevelArchitecture::MissionSystem {

/// One thing about a machine that the player can move.
struct AxisControlDescriptor {
    std::string controlId;    ///< What `SetAxisInput` receives.
    std::string displayName;  ///< The label beside the control.
    UI::GamePlay::HUD::InteractiveControlType type{};
    float minValue = 0;
    float maxValue = 0;
    int preferredSlotIndex = 0;  ///< The HUD falls back to its lowest free slot.
};

struct VehicleControlConfig {
    std::vector<AxisControlDescriptor> axes;  ///< In display order.
};

/// A machine that the HUD's sliders can work.
class IInteractiveVehicle {
public:
    virtual ~IInteractiveVehicle() = default;

    /// The axes that the machine's present settings allow.
    virtual VehicleControlConfig GetControlConfig() const = 0;
    /// An id that the machine does not list is ignored.
    virtual void SetAxisInput(const std::string& controlId, float value) = 0;
};

}  // namespace Vrell::LevelArchitecture::MissionSystem
