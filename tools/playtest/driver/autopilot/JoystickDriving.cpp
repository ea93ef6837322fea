/*
 * Turns a wanted driving input into touches on the on-screen stick and handbrake. While the stick
 * can be reached, a call of `Work` changes one finger, and the handbrake goes first. The two flags
 * record which fingers are down, so that each press gets one release.
 */
#include "tools/playtest/driver/autopilot/JoystickDriving.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/vehicle/controls/TouchControls.h"

using namespace Engine;

namespace Playtest {
namespace {

/// The share of the stick's reach that gives `value`, with its sign.
float Deflection(float value, const Vec2& range) {
    return value == 0 ? 0 : std::copysign(Lerp(range.x, range.y, std::min(std::abs(value), 1.0f)), value);
}

}  // namespace

void JoystickDriving::Work(const VehicleInput& wanted) {
    const auto* stick = FindFirst<JoystickControl>();
    const Selectable* handbrake = Player::Reachable("HANDBRAKE");
    if (!stick || !Pointers::ReachablePoint(stick->Owner())) {
        Lift();
        return hands.Frames();
    }

    // Letting go needs no button to aim at, so it goes ahead even if the handbrake can no longer
    // be reached.
    if (const bool pull = wanted.handbrake > 0.5f; pull != onHandbrake && (handbrake || onHandbrake)) {
        onHandbrake = pull;
        return pull ? hands.Press(Hands::PointOn(*handbrake), kHandbrake) : hands.Release(kHandbrake);
    }
    // Steering across the stick, the pedals along it.
    Vec2 deflection{Deflection(wanted.steer, JoystickControl::kSteerRange),
                    Deflection(wanted.throttle - wanted.brake, JoystickControl::kPedalRange)};
    // Keeps the direction but not more than the full reach: (1, 1) becomes about (0.71, 0.71),
    // while shorter deflections stay as they are.
    deflection /= std::max(glm::length(deflection), 1.0f);
    const Rect area = stick->GetRect().ScreenBounds();
    const float pixelsPerUnit = area.Width() / stick->GetRect().Size().x;
    const Vec2 point = area.Centre() + deflection * stick->reach * pixelsPerUnit;
    if (std::exchange(onStick, true)) return hands.Move(point, kStick);
    hands.Press(point, kStick);
}

void JoystickDriving::Lift() {
    if (std::exchange(onHandbrake, false)) hands.Release(kHandbrake);
    if (std::exchange(onStick, false)) hands.Release(kStick);
}

}  // namespace Playtest
