#pragma once

namespace Engine {

/// How a movement spreads over its time. "In" starts slowly, "out" ends slowly, and "back" overshoots a little.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
};

/// The share of the way covered at `t`: exactly 0 up to 0, and exactly 1 from 1 on.
float Eased(Ease ease, float t);

}  // namespace Engine
