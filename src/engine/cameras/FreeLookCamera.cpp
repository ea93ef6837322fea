/*
 * Keeps two orbits: the public axes and distance hold the goal that pointer input changes, while
 * `orbit` and `centre` ease towards it and place the camera. Input is read before the easing, so a
 * drag already shows in the same frame.
 */
#include "engine/cameras/FreeLookCamera.h"

#include "engine/platform/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr float kOrbitRate = 14;
constexpr float kZoomPerNotch = 0.9f;

}  // namespace

void FreeLookCamera::UpdatePose(bool snap) {
    const Transform* subject = lookAt ? lookAt : follow;
    if (!subject) return;
    if (snap) drag.Cancel();
    ReadPointers();

    const float centreShare = snap || followRate <= 0 ? 1 : Damping(followRate, Time::Delta());
    centre = Lerp(centre, subject->Position() + lookAtOffset, centreShare);
    // The goal is placed next to the eased heading, so the view turns the short way: from 350
    // towards 10 it aims at 370.
    const Vec3 wanted{verticalAxis, orbit.y + DeltaAngle(orbit.y, horizontalAxis), distance};
    orbit = Lerp(orbit, wanted, snap ? 1 : Damping(kOrbitRate, Time::UnscaledDelta()));

    const Quat rotation = Euler(orbit.x, orbit.y, 0);
    GetTransform().SetPositionAndRotation(centre - rotation * kForward * orbit.z, rotation);
}

void FreeLookCamera::ReadPointers() {
    const Vec2 moved = drag.Update(dragThroughInterface) * dragDegrees;
    horizontalAxis += moved.x;
    verticalAxis = std::clamp(verticalAxis - moved.y, minVertical, maxVertical);
    for (const PointerInput& event : Input::PointerEvents()) {
        if (event.kind != PointerInput::Kind::Wheel) continue;
        // Notches multiply, so they feel alike near and far: one takes 12 to 10.8.
        distance = std::clamp(distance * std::pow(kZoomPerNotch, event.wheel), minDistance, maxDistance);
    }
}

}  // namespace Engine
