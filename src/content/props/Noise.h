#pragma once

#include "engine/core/Maths.h"

namespace Vrell::Content {

/// In 0..1, and unrelated from one pair of numbers to the next.
float Scramble(int x, int y);
/// In 0..1, changing smoothly over about one unit. With a `period` it repeats after that many.
float Noise(const Engine::Vec2& place, int period = 0);

}  // namespace Vrell::Content
