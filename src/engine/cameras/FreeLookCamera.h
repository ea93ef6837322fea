#pragma once

#include "engine/cameras/LookDrag.h"
#include "engine/cameras/VirtualCamera.h"

namespace Engine {

/// Orbits `lookAt` (or else `follow`), raised by `lookAtOffset`, as the player drags; the mouse wheel moves it closer.
class FreeLookCamera : public VirtualCamera {
public:
    float horizontalAxis = 0;  ///< The heading it looks along, in degrees clockwise from +Z.
    float verticalAxis = 15;   ///< Degrees above the horizon.
    float minVertical = 2;
    float maxVertical = 70;
    float distance = 12;
    float minDistance = 6;  ///< The limits of the wheel.
    float maxDistance = 40;
    float dragDegrees = 200;            ///< For a drag as long as the screen is high.
    bool dragThroughInterface = false;  ///< Also take drags that begin on a graphic, such as a full-screen press area.

protected:
    void UpdatePose(bool snap) override;

private:
    void ReadPointers();

    LookDrag drag;
    Vec3 centre;
    Vec3 orbit;  ///< The vertical axis, the horizontal axis and the distance, as eased so far.
};

}  // namespace Engine
