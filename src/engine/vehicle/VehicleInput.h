#pragma once

namespace Engine {

/// What the driver asks of a vehicle. The controls write it; the vehicle reads it at every physics step.
struct VehicleInput {
    float throttle = 0;   ///< 0..1.
    float brake = 0;      ///< 0..1. With auto-reverse it also backs up from a standstill.
    float steer = 0;      ///< -1 (left)..1.
    float handbrake = 0;  ///< 0..1.

    // Requests, which the vehicle clears as it takes them. Set them singly, so as not to wipe one that is waiting.
    bool gearUp = false;
    bool gearDown = false;
    bool selectDrive = false;
    bool selectReverse = false;
};

}  // namespace Engine
