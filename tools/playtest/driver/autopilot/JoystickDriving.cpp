#include "tools/playtest/driver/autopilot/JoystickDriving.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/vehicle/controls/TouchControls.h"

using namespace Engine;

namespace Playtest {
namespace {

/// The opposite of the stick's dead zones: the share of its reach that gives `value`, with its sign.
float Deflection(float value, float deadZone, float full) {
    return value == 0 ? 0 : std::copysign(Lerp(deadZone, full, std::min(std::abs(value), 1.0f)), value);
}

}  // namespace

void JoystickDriving::Work(const VehicleInput& wanted) {
    const auto* stick = FindFirst<JoystickControl>();
    const Selectable* handbrake = Player::Reachable("HANDBRAKE");
    if (!stick || !Pointers::ReachablePoint(stick->Owner())) {
        Lift();
        return hands.Frames();
    }

    if (const bool pull = wanted.handbrake > 0.5f; pull != onHandbrake && (handbrake || onHandbrake)) {
        onHandbrake = pull;
        return pull ? hands.Press(Hands::PointOn(*handbrake), kHandbrake) : hands.Release(kHandbrake);
    }
    // The stick's own dead zones, as in its controls: the pedals along its height and the steering across.
    Vec2 deflection{Deflection(wanted.steer, 0.1f, 0.8f), Deflection(wanted.throttle - wanted.brake, 0.2f, 0.7f)};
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
