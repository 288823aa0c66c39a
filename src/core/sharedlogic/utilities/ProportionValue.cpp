#include "core/sharedlogic/utilities/ProportionValue.h"

#include "base/Global.h"
#include "base/UtcClock.h"

#include <random>

namespace {

struct Generator {
    std::mt19937 Engine{static_cast<uint32_t>(DeviceClock::UtcNow().Ticks())};
};

Global<Generator> generator;

} // namespace

// Takes no more bits than a float holds, so the result cannot round up to 1.
float ProportionValues::NextRandom() {
    return static_cast<float>(generator->Engine() >> 8) * 0x1p-24f;
}
