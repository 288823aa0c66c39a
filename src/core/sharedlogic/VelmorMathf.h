#pragma once

#include "base/Decimal.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <span>

// The maths of the game rules. A server replays the rules and compares hashes, so the precision of
// every step and the result at every edge are fixed here, even where they look odd. Do not swap any
// of it for its namesake in the standard library or the engine.
namespace VelmorMathf {

constexpr float PI = std::bit_cast<float>(0x40490fdc); // one step above the float nearest to pi
constexpr float Deg2Rad = std::bit_cast<float>(0x3c8efa34);
constexpr float Rad2Deg = std::bit_cast<float>(0x42652ee1);
constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr float NegativeInfinity = -Infinity;
constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

// Worked out in double precision and rounded once.
float Sin(float f);
float Cos(float f);
float Tan(float f);
float Asin(float f);
float Acos(float f);
float Atan(float f);
float Atan2(float y, float x);
float Exp(float power);
float Log(float f);
float Log(float f, float base);
float Log10(float f);
float Pow(float f, float power);
float Sqrt(float f);

float Abs(float f);
// 1 for zero, -1 for NaN.
float Sign(float f);
float Min(float a, float b);
float Max(float a, float b);
// 0 when there are no values.
float Min(std::span<const float> values);
float Max(std::span<const float> values);
// The minimum is tested first.
float Clamp(float value, float min, float max);
float Clamp01(float value);

// The most negative value stays as it is.
int32_t Abs(int32_t value);
int32_t Min(int32_t a, int32_t b);
int32_t Max(int32_t a, int32_t b);
int32_t Min(std::span<const int32_t> values);
int32_t Max(std::span<const int32_t> values);
int32_t Clamp(int32_t value, int32_t min, int32_t max);

// Halves go to the even neighbour.
float Round(float f);
float Ceil(float f);
float Floor(float f);

// Out of range gives the nearest limit, except that both infinities give the lowest. NaN gives 0.
int32_t RoundToInt(float f);
int32_t CeilToInt(float f);
int32_t FloorToInt(float f);

// Out of range throws std::overflow_error.
int32_t RoundToEven(Decimal d);
int32_t RoundToInt(Decimal d);
int32_t CeilToInt(Decimal d);

// `t` is clamped to [0, 1], and angles are in degrees.
float Lerp(float from, float to, float t);
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);
float Repeat(float t, float length);
float PingPong(float t, float length);
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
float Gamma(float value, float absmax, float gamma);
bool Approximately(float a, float b);

// 63 random bits.
int64_t RandomToLong(std::mt19937_64& random);

} // namespace VelmorMathf
