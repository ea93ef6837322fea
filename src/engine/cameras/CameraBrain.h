#pragma once

#include <optional>

#include "engine/cameras/VirtualCamera.h"

namespace Engine {

class Camera;

/// Gives a real camera the view of the live virtual camera with the highest priority, and blends when that changes.
/// Blends run on real time, so they finish while the game is paused.
class CameraBrain : public Component {
public:
    Ref<Camera> outputCamera;  ///< The camera on this object when unset.
    float defaultBlendSeconds = 0.8f;
    float longestBlend = 120;  ///< Metres. A view farther away is cut to, since flying there would only blur.

    Camera* OutputCamera() const;
    /// The virtual camera being shown or blended to.
    VirtualCamera* ActiveCamera() const { return active; }
    bool IsBlending() const { return blendElapsed < blendDuration; }

    /// Lets a timeline choose the view whatever the priorities: `weight` of the way from one camera to the other,
    /// where a missing one stands for the view that the priorities give. It holds until `ClearOverride`.
    void SetOverride(VirtualCamera* from, VirtualCamera* to, float weight);
    void ClearOverride() { shot.reset(); }

    /// Rattles the view of every brain by up to `degrees`, fading out over `seconds` of real time.
    static void Shake(float degrees, float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct CameraBrains;

    struct Shot {
        Ref<VirtualCamera> from;
        Ref<VirtualCamera> to;
        float weight = 1;
    };

    void Update(const Quat& shake);
    void ChooseCamera();
    std::optional<Viewpoint> ViewByPriority();
    Viewpoint ViewOfShot(const Viewpoint& otherwise) const;

    Ref<VirtualCamera> active;
    Ref<VirtualCamera> outgoing;    ///< Still moving while it is blended away from.
    std::optional<Viewpoint> last;  ///< What the priorities gave in the last frame.
    Viewpoint blendStart;
    float blendElapsed = 0;
    float blendDuration = 0;
    std::optional<Shot> shot;
};

}  // namespace Engine
