/*
 * Implements the game's float, integer and decimal maths as small functions that build on each
 * other. Clamp01 bounds the interpolation factors, Repeat does the wrapping for PingPong and
 * DeltaAngle, and DeltaAngle in turn steers LerpAngle and MoveTowardsAngle. A changed comparison
 * or rounding in one of these therefore shows in all that call it. Nothing is kept between calls,
 * but RandomToLong advances the caller's generator.
 */
#include "core/sharedlogic/VelmorMathf.h"

#include "base/Rounding.h"

#include <algorithm>
#include <cmath>

namespace {

int32_t ToInt(float whole) {
    return std::isinf(whole) ? std::numeric_limits<int32_t>::min() : TruncateToInt(whole);
}

} // namespace

namespace VelmorMathf {

float Sin(float f) {
    return static_cast<float>(std::sin(double{f}));
}

float Cos(float f) {
    return static_cast<float>(std::cos(double{f}));
}

float Tan(float f) {
    return static_cast<float>(std::tan(double{f}));
}

float Asin(float f) {
    return static_cast<float>(std::asin(double{f}));
}

float Acos(float f) {
    return static_cast<float>(std::acos(double{f}));
}

float Atan(float f) {
    return static_cast<float>(std::atan(double{f}));
}

float Atan2(float y, float x) {
    return static_cast<float>(std::atan2(double{y}, double{x}));
}

float Exp(float power) {
    return static_cast<float>(std::exp(double{power}));
}

float Log(float f) {
    return static_cast<float>(std::log(double{f}));
}

float Log(float f, float base) {
    // Without this test a base of 0 or Infinity would give zero for f = 8, a finite logarithm over
    // an infinite one.
    if (base == 1 || (f != 1 && (base == 0 || base == Infinity)))
        return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(std::log(double{f}) / std::log(double{base}));
}

float Log10(float f) {
    return static_cast<float>(std::log10(double{f}));
}

float Pow(float f, float power) {
    return static_cast<float>(std::pow(double{f}, double{power}));
}

float Sqrt(float f) {
    return std::sqrt(f);
}

float Abs(float f) {
    return std::fabs(f);
}

float Sign(float f) {
    return f >= 0 ? 1.0f : -1.0f;
}

float Min(float a, float b) {
    // A comparison with NaN is false, so b wins: Min(NaN, 1) is 1, but Min(1, NaN) is NaN. Max
    // behaves alike.
    return a < b ? a : b;
}

float Max(float a, float b) {
    return a > b ? a : b;
}

float Min(std::span<const float> values) {
    return values.empty() ? 0 : std::ranges::min(values);
}

float Max(std::span<const float> values) {
    return values.empty() ? 0 : std::ranges::max(values);
}

float Clamp(float value, float min, float max) {
    return value < min ? min : Min(max, value);
}

float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

int32_t Abs(int32_t value) {
    // Widened first, because the absolute value of the lowest int32_t does not fit in 32 bits.
    return WrappedInt32(std::abs(int64_t{value}));
}

int32_t Min(int32_t a, int32_t b) {
    return a < b ? a : b;
}

int32_t Max(int32_t a, int32_t b) {
    return a > b ? a : b;
}

int32_t Min(std::span<const int32_t> values) {
    return values.empty() ? 0 : std::ranges::min(values);
}

int32_t Max(std::span<const int32_t> values) {
    return values.empty() ? 0 : std::ranges::max(values);
}

int32_t Clamp(int32_t value, int32_t min, int32_t max) {
    return value < min ? min : Min(max, value);
}

float Round(float f) {
    return RoundHalfEven(f);
}

float Ceil(float f) {
    return std::ceil(f);
}

float Floor(float f) {
    return std::floor(f);
}

int32_t RoundToInt(float f) {
    return ToInt(Round(f));
}

int32_t CeilToInt(float f) {
    return ToInt(Ceil(f));
}

int32_t FloorToInt(float f) {
    return ToInt(Floor(f));
}

int32_t RoundToEven(Decimal d) {
    return d.Round().ToInt32();
}

int32_t RoundToInt(Decimal d) {
    return RoundToEven(d);
}

int32_t CeilToInt(Decimal d) {
    return d.Ceiling().ToInt32();
}

float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

float InverseLerp(float from, float to, float value) {
    if (from < to) {
        if (value < from)
            return 0;
        return value > to ? 1 : (value - from) / (to - from);
    }
    if (from <= to)
        return 0;
    if (value < to)
        return 1;
    // Only falling ranges get here, and they are worked out in double: from 10 to 0, the value 3
    // gives 1 - 3 / 10 = 0.7.
    return value > from ? 0 : static_cast<float>(1 - (double{value} - to) / (double{from} - to));
}

float SmoothStep(float from, float to, float t) {
    const double x = Clamp01(t);
    // The cast rounds the curve to float before it is used in double, and that rounding is part of
    // the result. For t = 0.25 it is 0.15625.
    const double eased = static_cast<float>(-2 * x * x * x + 3 * x * x);
    return static_cast<float>((1 - eased) * from + eased * to);
}

float Repeat(float t, float length) {
    // Floor rather than truncation lifts negative input into the range: Repeat(-30, 360) is -30 +
    // 360 = 330.
    return t - Floor(t / length) * length;
}

float PingPong(float t, float length) {
    // Rises and falls over a period of twice the length: PingPong(5, 3) is 3 - |5 - 3| = 1.
    return length - Abs(Repeat(t, 2 * length) - length);
}

float DeltaAngle(float current, float target) {
    // The shorter way round, with a half turn counted as +180: from 350 to 10, -340 wraps to 20.
    const float delta = Repeat(target - current, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float a, float b, float t) {
    return a + Clamp01(t) * DeltaAngle(a, b);
}

float MoveTowards(float current, float target, float maxDelta) {
    return maxDelta >= Abs(target - current) ? target : current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    // The target is restated relative to current, so the result may leave the circle: from 350
    // towards 10 by at most 30 gives 370.
    return MoveTowards(current, current + DeltaAngle(current, target), maxDelta);
}

float Gamma(float value, float absmax, float gamma) {
    const float size = Abs(value);
    const float result = size > absmax ? size : Pow(size / absmax, gamma) * absmax;
    return value < 0 ? -result : result;
}

bool Approximately(float a, float b) {
    // The small second bound lets two zeros pass the strict comparison. Two equal infinities do
    // not pass, as their difference is NaN.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), 8 * Epsilon);
}

int64_t RandomToLong(std::mt19937_64& random) {
    return static_cast<int64_t>(random() & std::numeric_limits<int64_t>::max());
}

} // namespace VelmorMathf
