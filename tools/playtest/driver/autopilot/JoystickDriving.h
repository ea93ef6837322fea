#pragma once

#include "engine/vehicle/VehicleInput.h"
#include "tools/playtest/driver/Player.h"

namespace Playtest {

/// Drives with the joystick layout's stick and handbrake on the screen, one finger on each, so that the truck gets
/// what a wanted input comes to through the touch controls. Gears are left to the automatic gearbox.
class JoystickDriving {
public:
    explicit JoystickDriving(Player& hands) : hands(hands) {}

    /// Moves the fingers for the next frame, which this runs.
    void Work(const Engine::VehicleInput& wanted);
    /// Lifts those that are down, a frame for each.
    void Lift();

private:
    static constexpr int kStick = 0;
    static constexpr int kHandbrake = 1;

    Player& hands;
    bool onStick = false;
    bool onHandbrake = false;
};

}  // namespace Playtest
