#pragma once

#include <vector>

#include "engine/core/Maths.h"
#include "engine/scene/Component.h"

namespace Engine {

/// What a camera sees: a pose in the world and a lens.
struct Viewpoint {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 50;  ///< Vertical, in degrees.
    float nearClip = 0.3f;

    /// `t` is clamped to 0..1.
    static Viewpoint Blend(const Viewpoint& from, const Viewpoint& to, float t);
};

/// A view that the `CameraBrain` may show. It draws nothing itself. Without `follow` and `lookAt` it shows the pose of
/// its own transform, wherever that is moved.
class VirtualCamera : public Component {
public:
    int priority = 0;  ///< The live camera with the highest is shown; among equals, the one enabled last.
    float fieldOfView = 50;
    float nearClip = 0.3f;
    float blendSeconds = -1;  ///< How long the brain takes to come here. 0 cuts; below 0 leaves it to the brain.

    Ref<Transform> follow;
    Vec3 followOffset;  ///< Turns with the heading of `follow`, but does not lean with it.
    Ref<Transform> lookAt;
    Vec3 lookAtOffset;     ///< In world axes.
    float followRate = 0;  ///< How quickly, per second, it catches up with both. 0 is at once.

    Viewpoint View() const;

    /// Forgets how it has been moving: its next pose is taken afresh instead of being eased into.
    void InvalidatePreviousState() { fresh = true; }

    /// Takes this frame's pose. The brain calls it for the cameras that it shows; later calls in a frame do nothing.
    void Advance();

    /// The enabled cameras, in the order in which they were enabled.
    static const std::vector<VirtualCamera*>& LiveCameras();

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Moves the transform. With `snap` there is no earlier pose to ease from.
    virtual void UpdatePose(bool snap);

private:
    long advancedInFrame = -1;
    bool fresh = true;
};

}  // namespace Engine
