/*
 * Turns the weights of a timeline's clips into an override on the bound brain.
 */
#include "engine/cameras/CameraTrack.h"

#include <utility>

namespace Engine {

void CameraMixer::OnPlayableDestroy() {
    if (brain) brain->ClearOverride();
}

void CameraMixer::ProcessFrame(CameraBrain& bound) {
    brain = bound;
    const Input* from = nullptr;
    const Input* to = nullptr;
    for (const Input& input : inputs) {
        // Keeps the last two inputs with weight: for 0, 0.3 and 0.7, `from` is the second.
        if (input.weight > 0) from = std::exchange(to, &input);
    }
    if (!to) return bound.ClearOverride();
    bound.SetOverride(from ? from->behaviour.camera.Get() : nullptr, to->behaviour.camera, to->weight);
}

}  // namespace Engine
