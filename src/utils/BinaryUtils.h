/*
 * Reads a stream's bytes by forwarding to StreamExtensions::ReadAll.
 */
#pragma once

#include "core/protocol/utilities/StreamExtensions.h"

namespace BinaryUtils {

inline Bytes ReadAllBytes(std::istream& reader) {
    return StreamExtensions::ReadAll(reader);
}

} // namespace BinaryUtils
