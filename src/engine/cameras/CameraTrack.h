#pragma once

#include "engine/cameras/CameraBrain.h"
#include "engine/motion/Timeline.h"

namespace Engine {

struct CameraShot {
    Ref<VirtualCamera> camera;
};

/// Shows the camera of each clip through the bound brain. Outside the clips, and after the timeline, priorities choose.
class CameraMixer : public ClipMixer<CameraBrain, CameraShot, true> {
public:
    void OnPlayableDestroy() override;

protected:
    void ProcessFrame(CameraBrain& bound) override;

private:
    Ref<CameraBrain> brain;
};
using CameraTrack = TrackOf<CameraMixer>;

}  // namespace Engine
