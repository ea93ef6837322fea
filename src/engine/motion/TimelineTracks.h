#pragma once

#include <functional>

#include "engine/motion/Timeline.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Places the bound transform, or anything else, for a time in 0..1.
using PoseFunction = std::function<void(Transform&, float)>;

/// Shows the last clip that has begun, so a pose holds between clips and stays after the timeline.
class AnimationMixer : public ClipMixer<Transform, PoseFunction, false> {
protected:
    void ProcessFrame(Transform& bound) override;
};
using AnimationTrack = TrackOf<AnimationMixer>;

struct ActivationBehaviour {};

/// The bound object is active inside the clips and inactive outside. It stays as the timeline leaves it.
class ActivationMixer : public ClipMixer<SceneObject, ActivationBehaviour, false> {
protected:
    void ProcessFrame(SceneObject& bound) override;
};
using ActivationTrack = TrackOf<ActivationMixer>;

}  // namespace Engine
