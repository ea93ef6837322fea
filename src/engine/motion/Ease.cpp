/*
 * Maps a share of time to a share of the way. Each family is written once, as a shape that starts
 * slowly and runs from 0 to 1. `Out` and `InOut` derive the other two forms from it, and `Eased`
 * picks the combination.
 */
#include "engine/motion/Ease.h"

#include "engine/core/Maths.h"

namespace Engine {
namespace {

using Shape = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float Quadratic(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
// 2^10 - 1 is 1023, so the shape runs from 0 to 1.
float Exponential(float t) {
    return (std::exp2(10 * t) - 1) / 1023;
}
float Back(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

float Out(Shape in, float t) {
    return 1 - in(1 - t);
}
// Two half-size copies, the second one turned round: `Quadratic` at 0.75 gives 1 - 0.25 / 2 =
// 0.875.
float InOut(Shape in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
    // Answering the ends here keeps them free of rounding in the shapes.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quadratic(t);
        case Ease::OutQuad: return Out(Quadratic, t);
        case Ease::InOutQuad: return InOut(Quadratic, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InExpo: return Exponential(t);
        case Ease::OutExpo: return Out(Exponential, t);
        case Ease::InOutExpo: return InOut(Exponential, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(Back, t);
    }
    return t;
}

}  // namespace Engine
