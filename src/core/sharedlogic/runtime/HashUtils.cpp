/*
 * Hashes a byte sequence to 32 bits in wrapping unsigned arithmetic, one byte at a time, then
 * mixes the result.
 */
#include "core/sharedlogic/runtime/HashUtils.h"

namespace {

constexpr uint32_t OffsetBasis = 0x811C9DC5;
constexpr uint32_t Prime = 0x01000193;

// Copies the top bit into the vacated places: 0x80000000 shifted by 7 gives 0xFF000000.
uint32_t ShiftRightKeepingSign(uint32_t value, int bits) {
    return static_cast<uint32_t>(static_cast<int32_t>(value) >> bits);
}

} // namespace

int32_t HashUtils::ComputeHash(std::span<const uint8_t> data) {
    uint32_t hash = OffsetBasis;
    for (const uint8_t byte : data)
        hash = (hash ^ byte) * Prime;

    hash += hash << 13;
    hash ^= ShiftRightKeepingSign(hash, 7);
    hash += hash << 3;
    hash ^= ShiftRightKeepingSign(hash, 17);
    hash += hash << 5;
    return static_cast<int32_t>(hash);
}
