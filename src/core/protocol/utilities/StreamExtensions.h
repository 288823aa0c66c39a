#pragma once

#include "base/Bytes.h"

#include <iosfwd>

namespace StreamExtensions {

// Exactly the bytes that are left in the stream. Throws std::ios_base::failure if reading fails.
Bytes ReadAll(std::istream& stream);

} // namespace StreamExtensions
