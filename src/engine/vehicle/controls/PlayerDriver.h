#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

class CarController;

/// What the keyboard and the on-screen controls ask for in one frame, added up.
struct DriverWish {
    float throttle = 0;
    float brake = 0;
    float handbrake = 0;
    float steerSwitch = 0;  ///< From keys and buttons, which are on or off and so need easing.
    float steerAxis = 0;    ///< From a wheel, a stick or the tilt sensor, taken as it comes.
};

/// Base of the on-screen controls that work the player's vehicle. Each counts while it is enabled.
class DrivingControl : public UiComponent {
public:
    virtual void AddTo(DriverWish& wish) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Passes the keyboard and the on-screen controls to the player's vehicle; a driving scene has one. While nothing is
/// pressed it leaves the vehicle's input alone.
///
/// Arrows or WASD drive, Space is the handbrake, E or Shift and Q or Control change gear, and C changes the view.
class PlayerDriver : public Component {
protected:
    void OnFrame() override;

private:
    void WorkVehicle(CarController& vehicle, const DriverWish& wish);

    float easedSteer = 0;
    bool wasIdle = true;
};

}  // namespace Engine
