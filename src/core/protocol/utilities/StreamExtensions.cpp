/*
 * Drains a stream into memory in blocks of 1024 bytes.
 */
#include "core/protocol/utilities/StreamExtensions.h"

#include <array>
#include <istream>

Bytes StreamExtensions::ReadAll(std::istream& stream) {
    Bytes bytes;
    std::array<char, 1024> block;
    while (const std::streamsize count = stream.read(block.data(), block.size()).gcount())
        bytes.insert(bytes.end(), block.begin(), block.begin() + count);
    // Reaching the end also sets failbit, so fail() cannot tell an error from success.
    if (stream.bad() || !stream.eof())
        throw std::ios_base::failure("The stream could not be read to its end");
    return bytes;
}
