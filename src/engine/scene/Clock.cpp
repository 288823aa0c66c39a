/*
 * Supplies frame lengths and readings that strictly increase, from the steady clock or from a
 * fixed step.
 */
#include "engine/scene/Clock.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

constexpr double ShortestInterval = 1e-9;

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

RealClock::RealClock() : _origin(SteadySeconds()) {}

double RealClock::NextFrame() {
    const double now = Now();
    return now - std::exchange(_frameStart, now);
}

double RealClock::Now() {
    // When the time has not moved on, the reading still grows by ShortestInterval, so NextFrame
    // never returns zero.
    return _lastReading = std::max(SteadySeconds() - _origin, _lastReading + ShortestInterval);
}

double FixedClock::NextFrame() {
    _frameStart += _frameSeconds;
    return _frameSeconds;
}

double FixedClock::Now() {
    // Repeated readings within a frame starting at 2.0 creep up: 2.0, 2.000000001 and so on.
    return _lastReading = std::max(_frameStart, _lastReading + ShortestInterval);
}
