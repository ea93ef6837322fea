#pragma once

#include "engine/ui/Pointers.h"
#include "engine/vehicle/controls/PlayerDriver.h"

namespace Engine {

/// A pedal, the handbrake or a steering arrow: it acts for as long as it is held.
class HoldControl : public DrivingControl, public PressHandler {
public:
    enum class Action { Throttle, Brake, Handbrake, SteerLeft, SteerRight };

    Action action = Action::Throttle;

    void AddTo(DriverWish& wish) const override;
    void OnPointerDown(const PointerEvent& /*event*/) override { held = true; }
    void OnPointerUp(const PointerEvent& /*event*/) override { held = false; }

private:
    bool held = false;
};

/// A wheel that is turned by dragging round its pivot, and runs back when let go.
class SteeringWheelControl : public DrivingControl, public PressHandler, public DragHandler {
public:
    Ref<Transform> wheel;     ///< The picture that turns: a child, since this object must stay as it is.
    float lockDegrees = 150;  ///< Either way.
    float returnSpeed = 420;  ///< Degrees a second.

    void AddTo(DriverWish& wish) const override { wish.steerAxis += angle / lockDegrees; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { held = false; }
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnFrame() override;

private:
    /// Degrees clockwise from the top; nothing too near the hub to tell.
    std::optional<float> BearingOf(const Vec2& screenPoint) const;

    float angle = 0;
    bool held = false;
    std::optional<float> grip;
};

/// A stick, pivoted in its middle: sideways steers, up accelerates and down brakes.
class JoystickControl : public DrivingControl, public PressHandler, public DragHandler {
public:
    // Shares of `reach`: nothing up to the first of each pair, everything from the second on.
    static constexpr Vec2 kSteerRange{0.1f, 0.8f};
    static constexpr Vec2 kPedalRange{0.2f, 0.7f};

    Ref<RectTransform> knob;
    float reach = 100;  ///< How far the knob goes from the middle.

    void AddTo(DriverWish& wish) const override;
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnPointerUp(const PointerEvent& /*event*/) override { SetDeflection({}); }
    void OnDrag(const PointerEvent& event) override;

private:
    void SetDeflection(const Vec2& value);

    Vec2 deflection;
};

/// Steers by the lean of the device. Without a sensor it adds nothing, which leaves steering to the arrow keys.
class TiltControl : public DrivingControl {
public:
    Ref<Transform> indicator;  ///< Optional; it turns with the vehicle's steering.
    float fullLockTilt = 0.5f;

    void AddTo(DriverWish& wish) const override;

protected:
    void OnFrame() override;
};

}  // namespace Engine
