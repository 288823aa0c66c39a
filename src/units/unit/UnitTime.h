#pragma once

#include "engine/scene/Time.h"

// The time in which units, their skills and their effects live. It applies the time scale a second
// time, so at half the scale they run at a quarter of their speed.
namespace UnitTime {

inline float FrameDelta() {
    return Time::DeltaTime() * Time::Scale();
}

inline float StepDelta() {
    return Time::FixedDeltaTime * Time::Scale();
}

} // namespace UnitTime
