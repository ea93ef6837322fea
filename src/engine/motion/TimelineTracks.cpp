/*
 * Applies the clip states to the bound object, as a pose or as its active flag.
 */
#include "engine/motion/TimelineTracks.h"

#include <algorithm>

namespace Engine {

void AnimationMixer::ProcessFrame(Transform& bound) {
    const Input* shown = nullptr;
    for (const Input& input : inputs) {
        // Before any clip begins, the first one shows its pose at 0.
        if (!shown || input.weight > 0 || input.progress > 0) shown = &input;
    }
    if (shown) shown->behaviour(bound, shown->progress);
}

void ActivationMixer::ProcessFrame(SceneObject& bound) {
    bound.SetActive(std::ranges::any_of(inputs, [](const Input& input) { return input.weight > 0; }));
}

}  // namespace Engine
