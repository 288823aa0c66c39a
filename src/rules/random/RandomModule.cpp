/*
 * Draws numbers from a saved seed: MakeDefaultState sets it, Random() advances it, and the other
 * draws scale what Random() returns.
 */
#include "rules/random/RandomModule.h"

#include "rules/Arithmetic.h"

#include <cstdlib>

Decimal RandomModule::Random() {
    // The product needs 64 bits: a seed of 233279 gives 2169727979 before the addition, beyond
    // int32_t.
    State.RandomSeed = static_cast<int32_t>((int64_t{State.RandomSeed} * 9301 + 49297) % MaxSeed);
    return Decimal(State.RandomSeed) / MaxSeed;
}

int32_t RandomModule::RandomInt(int32_t max) {
    return (Random() * max).ToInt32();
}

int32_t RandomModule::RandomInt(int32_t min, int32_t max) {
    return CheckedInt32(int64_t{min} + RandomInt(CheckedInt32(int64_t{max} - min)));
}

Decimal RandomModule::RandomDecimal(const Decimal& min, const Decimal& max) {
    return min + Random() * (max - min).Abs();
}

void RandomModule::RandomBytes(std::span<uint8_t> data) {
    for (uint8_t& byte : data)
        byte = static_cast<uint8_t>(RandomInt(255));
}

void RandomModule::MakeDefaultState() {
    SharedLogicModule::MakeDefaultState();
    const Bytes id = SharedLogic().PlayerId().ToBytes();
    const int32_t tail = id[12] | id[13] << 8 | id[14] << 16 | id[15] << 24;
    // The tail can be negative, and the remainder comes first because abs of the lowest int32_t
    // would overflow.
    State.RandomSeed = std::abs(tail % MaxSeed);
}
