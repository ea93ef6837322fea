/*
 * Sums octaves of Perlin noise, each half as strong and twice as fine, around a middle of 0.5.
 */
#include "engine/render/pipeline/Noise.h"

#include <glm/gtc/noise.hpp>

namespace Engine {

float CloudNoise(const Vec2& uv, int cells, int octaves) {
    float sum = 0;
    float weight = 0.5f;
    Vec2 period(static_cast<float>(cells));
    for (int octave = 0; octave < octaves; ++octave, weight *= 0.5f, period *= 2.0f) {
        // Position and period scale together, so each octave repeats when `uv` moves by 1.
        sum += weight * glm::perlin((uv + 0.37f * static_cast<float>(octave)) * period, period);
    }
    return Clamp01(0.5f + sum);
}

}  // namespace Engine
