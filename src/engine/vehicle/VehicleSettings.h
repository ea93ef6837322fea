#pragma once

#include "engine/core/Service.h"
#include "engine/core/Signal.h"

namespace Engine {

enum class ControllerType { Keyboard, Mobile };
enum class MobileLayout { TouchButtons, Tilt, SteeringWheel, Joystick };

/// The driving settings that all vehicles share, for the length of the run.
class VehicleSettings {
public:
    static VehicleSettings& Get() { return Service<VehicleSettings>(); }

    bool automaticGears = true;
    /// Holding the brake at a standstill backs up.
    bool autoReverse = true;
    ControllerType controllerType = ControllerType::Mobile;

    MobileLayout Layout() const { return layout; }
    void SetLayout(MobileLayout value) {
        if (layout == value) return;
        layout = value;
        layoutChanged.Raise(value);
    }

    static inline StaticSignal<MobileLayout> layoutChanged;

private:
    MobileLayout layout = MobileLayout::TouchButtons;
};

}  // namespace Engine
