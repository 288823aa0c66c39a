/*
 * Makes, parses and writes GUIDs, holding the bytes in the order in which the text shows them. The
 * text functions therefore only add or remove hyphens around plain hexadecimal, while the binary
 * form passes through SwapLeadingGroups in both directions.
 */
#include "base/Guid.h"

#include <algorithm>
#include <random>
#include <stdexcept>

namespace {

constexpr std::array<size_t, 4> HyphenPositions{8, 13, 18, 23};
constexpr size_t GroupedLength = 36;

// Turns text order into binary order, and back.
void SwapLeadingGroups(std::span<uint8_t> bytes) {
    // The text 00112233-4455-6677 stands for the bytes 33 22 11 00 55 44 77 66. Reversing twice
    // restores the order, so one function serves both ways.
    std::ranges::reverse(bytes.subspan(0, 4));
    std::ranges::reverse(bytes.subspan(4, 2));
    std::ranges::reverse(bytes.subspan(6, 2));
}

} // namespace

Guid Guid::NewGuid() {
    std::random_device entropy;
    std::uniform_int_distribution<uint64_t> bits;
    return FromRandomBits(bits(entropy), bits(entropy));
}

Guid Guid::FromRandomBits(uint64_t high, uint64_t low) {
    Guid guid;
    for (size_t i = 0; i < 8; ++i) {
        // The highest byte of `high` comes first in the text, and `low` fills the second half
        // alike.
        guid._bytes[7 - i] = static_cast<uint8_t>(high >> 8 * i);
        guid._bytes[15 - i] = static_cast<uint8_t>(low >> 8 * i);
    }
    // These two lines overwrite 6 of the 128 bits: 0xab becomes 0x4b here, and 0xff becomes 0xbf
    // below.
    guid._bytes[6] = (guid._bytes[6] & 0x0f) | 0x40; // version
    guid._bytes[8] = (guid._bytes[8] & 0x3f) | 0x80; // variant
    return guid;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    std::string digits(text);
    if (text.size() == GroupedLength) {
        if (!std::ranges::all_of(HyphenPositions, [&](size_t at) { return text[at] == '-'; }))
            return std::nullopt;
        // Removes hyphens from anywhere, so a surplus one leaves fewer than 32 digits and the size
        // check below rejects the text.
        std::erase(digits, '-');
    }
    const std::optional<Bytes> bytes = TryParseHex(digits);
    if (!bytes || bytes->size() != Size)
        return std::nullopt;
    Guid guid;
    std::ranges::copy(*bytes, guid._bytes.begin());
    return guid;
}

Guid Guid::Parse(std::string_view text) {
    if (const std::optional<Guid> guid = TryParse(text))
        return *guid;
    throw std::invalid_argument("'" + std::string(text) + "' is not a GUID");
}

std::string Guid::ToString() const {
    std::string text = ToHex(_bytes);
    // The positions are those in the finished text, so they must be inserted in ascending order.
    for (const size_t at : HyphenPositions)
        text.insert(at, 1, '-');
    return text;
}

Guid Guid::FromBytes(ByteView bytes) {
    // Checked before copying, which would otherwise run past the end of the array.
    if (bytes.size() != Size)
        throw std::invalid_argument("A GUID has 16 bytes, not " + std::to_string(bytes.size()));
    Guid guid;
    std::ranges::copy(bytes, guid._bytes.begin());
    SwapLeadingGroups(guid._bytes);
    return guid;
}

Bytes Guid::ToBytes() const {
    Bytes bytes(_bytes.begin(), _bytes.end());
    SwapLeadingGroups(bytes);
    return bytes;
}
