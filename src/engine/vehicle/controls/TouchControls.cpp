/*
 * Lets the player drive by touch or tilt. Pointer events only change a control's own state, such
 * as a held flag, a wheel angle or a stick deflection; the vehicle gets it when PlayerDriver calls
 * AddTo. Buttons feed the eased steerSwitch, while wheel, stick and tilt feed steerAxis directly.
 * Contributions are added, not assigned, so several controls can work at once and PlayerDriver
 * limits the total.
 */
#include "engine/vehicle/controls/TouchControls.h"

#include "engine/scene/Time.h"
#include "engine/vehicle/PlayerVehicles.h"

namespace Engine {
namespace {

/// 0 within the dead zone, and from there up to 1 with the sign of `value`.
float BeyondDeadZone(float value, float deadZone, float full = 1) {
    // The remaining range is stretched so that output starts from 0 at the edge of the dead zone
    // instead of jumping. With a dead zone of 0.1 and full at 0.8, -0.45 gives -0.5.
    return std::copysign(InverseLerp(deadZone, full, std::abs(value)), value);
}

}  // namespace

void HoldControl::AddTo(DriverWish& wish) const {
    if (!held) return;
    switch (action) {
        case Action::Throttle: wish.throttle += 1; break;
        case Action::Brake: wish.brake += 1; break;
        case Action::Handbrake: wish.handbrake += 1; break;
        case Action::SteerLeft: wish.steerSwitch -= 1; break;
        case Action::SteerRight: wish.steerSwitch += 1; break;
    }
}

void SteeringWheelControl::OnPointerDown(const PointerEvent& event) {
    held = true;
    grip = BearingOf(event.position);
}

void SteeringWheelControl::OnDrag(const PointerEvent& event) {
    const auto bearing = BearingOf(event.position);
    // The wheel turns by the change in bearing since the last event, so it does not jump to the
    // finger when gripped.
    if (grip && bearing) angle = std::clamp(angle + DeltaAngle(*grip, *bearing), -lockDegrees, lockDegrees);
    // Near the hub this empties the grip, and the next usable bearing only sets a new one.
    // Crossing the middle therefore does not spin the wheel.
    grip = bearing;
}

void SteeringWheelControl::OnFrame() {
    if (!held) angle = MoveTowards(angle, 0, returnSpeed * Time::Delta());
    if (wheel) wheel->SetLocalEulerAngles({0, 0, -angle});
}

std::optional<float> SteeringWheelControl::BearingOf(const Vec2& screenPoint) const {
    const auto local = GetRect().ScreenToLocal(screenPoint);
    if (!local || glm::length(*local) < GetRect().Size().x * 0.06f) return std::nullopt;
    // With x as the first argument, the angle starts at the top: a point straight up gives 0 and
    // one to the right gives 90.
    return glm::degrees(std::atan2(local->x, local->y));
}

void JoystickControl::AddTo(DriverWish& wish) const {
    // The stick moves in a circle, so both axes are full well before its rim: a corner gives full lock and throttle.
    const float pedal = BeyondDeadZone(deflection.y, kPedalRange.x, kPedalRange.y);
    wish.steerAxis += BeyondDeadZone(deflection.x, kSteerRange.x, kSteerRange.y);
    wish.throttle += std::max(pedal, 0.0f);
    wish.brake += std::max(-pedal, 0.0f);
}

void JoystickControl::OnDrag(const PointerEvent& event) {
    const Vec2 offset = GetRect().ScreenToLocal(event.position).value_or(Vec2{}) / reach;
    // Offsets within the circle stay as they are and longer ones are cut back to its rim: (3, 4)
    // has length 5 and becomes (0.6, 0.8).
    SetDeflection(offset / std::max(glm::length(offset), 1.0f));
}

void JoystickControl::SetDeflection(const Vec2& value) {
    deflection = value;
    if (knob) knob->SetAnchoredPosition(deflection * reach);
}

void TiltControl::AddTo(DriverWish& wish) const {
    wish.steerAxis += BeyondDeadZone(Input::Tilt().value_or(0), 0.03f, fullLockTilt);
}

void TiltControl::OnFrame() {
    const CarController* vehicle = PlayerVehicles::Active();
    if (indicator && vehicle) indicator->SetLocalEulerAngles({0, 0, -45 * vehicle->SteerInput()});
}

}  // namespace Engine
