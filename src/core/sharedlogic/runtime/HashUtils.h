#pragma once

#include <cstdint>
#include <span>

namespace HashUtils {

// FNV-1a with a final mix. The backend computes the same, so every bit of it is part of the protocol.
int32_t ComputeHash(std::span<const uint8_t> data);

} // namespace HashUtils
