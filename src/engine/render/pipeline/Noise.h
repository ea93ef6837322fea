#pragma once

#include "engine/core/Maths.h"

namespace Engine {

/// Cloudy noise in 0..1 that repeats with `uv`. Its coarsest lumps are 1 / `cells` wide.
float CloudNoise(const Vec2& uv, int cells, int octaves);

}  // namespace Engine
