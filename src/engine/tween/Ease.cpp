/*
 * Turns linear time into eased progress. Evaluate settles both ends itself, then picks a
 * slow-starting shape and uses it directly or through Out or InOut, which mirror it.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace {

// The slow-starting form of each family; the other two forms are mirrored from it.
using Shape = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quart(float t) {
    return t * t * t * t;
}
// Gives 2^-10 at 0, not 0, so it relies on Evaluate to answer the start itself.
float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

// Runs the shape backwards and upside down: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(Shape in, float t) {
    return 1 - in(1 - t);
}
// Each half is the shape at half size, and the two meet at 0.5. With Quad, 0.25 gives 0.125 and
// 0.75 gives 0.875.
float InOut(Shape in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float Evaluate(Ease ease, float time) {
    if (time <= 0)
        return 0;
    if (time >= 1)
        return 1;

    // clang-format off
    switch (ease) {
    case Ease::InSine:     return Sine(time);
    case Ease::OutSine:    return Out(Sine, time);
    case Ease::InOutSine:  return InOut(Sine, time);
    case Ease::InQuad:     return Quad(time);
    case Ease::OutQuad:    return Out(Quad, time);
    case Ease::InOutQuad:  return InOut(Quad, time);
    case Ease::InCubic:    return Cubic(time);
    case Ease::OutCubic:   return Out(Cubic, time);
    case Ease::InOutCubic: return InOut(Cubic, time);
    case Ease::InQuart:    return Quart(time);
    case Ease::OutQuart:   return Out(Quart, time);
    case Ease::InOutQuart: return InOut(Quart, time);
    case Ease::InExpo:     return Expo(time);
    case Ease::OutExpo:    return Out(Expo, time);
    case Ease::InOutExpo:  return InOut(Expo, time);
    case Ease::Linear:
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:   break;
    }
    // clang-format on
    return time;
}
