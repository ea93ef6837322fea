/*
 * Moves a camera at most once a frame and keeps the enabled ones in a shared list. `Advance`
 * decides whether the pose may be eased from the last one, then hands over to `UpdatePose`, which
 * subclasses can replace. `View` reads the result back from the transform, so it is up to date
 * only after `Advance`.
 */
#include "engine/cameras/VirtualCamera.h"

#include "engine/core/Service.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

struct LiveVirtualCameras {
    std::vector<VirtualCamera*> list;
};

}  // namespace

Viewpoint Viewpoint::Blend(const Viewpoint& from, const Viewpoint& to, float t) {
    // Angle by angle, so that the horizon stays level on the way.
    const Vec3 fromAngles = ToEuler(from.rotation);
    const Vec3 toAngles = ToEuler(to.rotation);
    Vec3 angles;
    for (int axis = 0; axis < 3; ++axis) {
        // From 350 to 10 this goes forward by 20 degrees, not back by 340.
        angles[axis] = fromAngles[axis] + DeltaAngle(fromAngles[axis], toAngles[axis]) * Clamp01(t);
    }
    return {Lerp(from.position, to.position, t), Euler(angles), Lerp(from.fieldOfView, to.fieldOfView, t),
            Lerp(from.nearClip, to.nearClip, t)};
}

Viewpoint VirtualCamera::View() const {
    return {GetTransform().Position(), GetTransform().Rotation(), fieldOfView, nearClip};
}

void VirtualCamera::Advance() {
    if (advancedInFrame == Time::Frame()) return;
    // Skipping even one frame, as from 10 to 12, makes the old pose stale. In frame 0 the initial
    // -1 looks like no gap, and `fresh` makes it snap instead.
    const bool wasIdle = advancedInFrame != Time::Frame() - 1;
    advancedInFrame = Time::Frame();
    // The exchange stands first because `||` would otherwise skip it after a gap and leave `fresh`
    // set for the next frame.
    UpdatePose(std::exchange(fresh, false) || wasIdle);
}

const std::vector<VirtualCamera*>& VirtualCamera::LiveCameras() {
    return Service<LiveVirtualCameras>().list;
}

void VirtualCamera::OnEnable() {
    Service<LiveVirtualCameras>().list.push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(Service<LiveVirtualCameras>().list, this);
}

void VirtualCamera::UpdatePose(bool snap) {
    Transform& transform = GetTransform();
    const float share = snap || followRate <= 0 ? 1 : Damping(followRate, Time::Delta());
    if (follow) {
        const Vec3 wanted = follow->Position() + Euler(0, YawOf(follow->Forward()), 0) * followOffset;
        transform.SetPosition(Lerp(transform.Position(), wanted, share));
    }
    if (lookAt) {
        // Measured from the position set above, so the aim allows for this frame's move.
        const Quat wanted = LookRotation(lookAt->Position() + lookAtOffset - transform.Position());
        transform.SetRotation(Slerp(transform.Rotation(), wanted, share));
    }
}

}  // namespace Engine
