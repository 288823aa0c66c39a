#pragma once

#include "base/Decimal.h"

#include <cstdint>
#include <span>

// Named in full because the gameplay helpers have a RandomUtils of their own.
namespace ConcreteSharedLogic::RandomUtils {

// Picks an index by weight, given a random value from 0 up to 1. The answer is -1 when there is nothing to
// pick: no weights, only zeros, or a value outside that range.
int32_t GetRandomIndex(std::span<const Decimal> weights, const Decimal& randomValue);

} // namespace ConcreteSharedLogic::RandomUtils
