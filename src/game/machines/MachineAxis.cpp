/*
 * Supplies the arithmetic that moves machine parts. An input becomes a signed travel for this
 * frame, which is added to one component of a local position or scale and clamped if asked. Test
 * player input with IsPushed before Travel, which takes zero as backwards.
 */
#include "game/machines/MachineAxis.h"

#include "engine/scene/Time.h"

using namespace Engine;

namespace Vrell::MachineAxis {
namespace {

Vec3 Moved(Vec3 value, int axis, float travel, const Limits& limits) {
    value[axis] += travel;
    // Clamp needs the lower bound first: limits given as 5 and -3 become -3 and 5.
    const auto [low, high] = std::minmax(limits.one, limits.other);
    if (limits.apply) value[axis] = std::clamp(value[axis], low, high);
    return value;
}

}  // namespace

LevelArchitecture::MissionSystem::AxisControlDescriptor Slider(std::string controlId, std::string displayName,
                                                               int preferredSlot) {
    return {std::move(controlId), std::move(displayName), UI::GamePlay::HUD::InteractiveControlType::Slider, -1, 1,
            preferredSlot};
}

bool IsPushed(float input) {
    return std::abs(input) > kDeadZone;
}

float Travel(float input, float speed) {
    // At speed 2 and a frame of 0.02 s, inputs of 0.3 and 1 both give 0.04, and -0.3 gives -0.04.
    return (input > 0 ? speed : -speed) * Time::Delta();
}

void Slide(Transform& part, int axis, float travel, const Limits& limits) {
    part.SetLocalPosition(Moved(part.LocalPosition(), axis, travel, limits));
}

void Winch(Transform& rope, float travel, const Limits& limits) {
    rope.SetLocalScale(Moved(rope.LocalScale(), 1, travel, limits));
}

bool WindUp(Transform& rope, float speed, float upLimit) {
    if (rope.LocalScale().y <= upLimit) return false;
    // Unclamped, so the last step may pass upLimit by less than one frame's travel. The next call
    // then returns false.
    Winch(rope, Travel(-1, speed), {.apply = false});
    return true;
}

}  // namespace Vrell::MachineAxis
