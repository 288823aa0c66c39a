#pragma once

#include "base/UtcClock.h"
#include "engine/scene/Random.h"

#include <vector>

namespace CollectionsExtension {

// Draws from a generator of its own, so it leaves the game's random sequence as it is.
template <typename T>
std::vector<T>& Shuffle(std::vector<T>& list) {
    RandomGenerator random(DeviceClock::UtcNow().Ticks());
    for (int count = static_cast<int>(list.size()); count > 1; --count)
        std::swap(list[random.Range(0, count)], list[count - 1]);
    return list;
}

// Throws std::out_of_range for an empty list.
template <typename T>
const T& RandomElement(const std::vector<T>& list) {
    return list.at(Random::Range(0, static_cast<int>(list.size())));
}

} // namespace CollectionsExtension
