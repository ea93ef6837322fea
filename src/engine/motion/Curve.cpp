/*
 * Finds the two keys around a time, blends their values with a smoothstep and adds a term for
 * their slopes.
 */
#include "engine/motion/Curve.h"

#include <algorithm>

#include <glm/glm.hpp>

namespace Engine {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The strict comparison gives `last.time <= time < next->time`, so `span` is above 0 even
    // where keys share a time.
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& last = *std::prev(next);
    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    const float lean = span * t * (1 - t) * (last.slope * (1 - t) - next->slope * t);
    return glm::mix(last.value, next->value, glm::smoothstep(0.0f, 1.0f, t)) + lean;
}

}  // namespace Engine
