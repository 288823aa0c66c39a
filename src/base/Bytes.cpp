/*
 * Converts between bytes and text, as raw UTF-8, hex and Base64; the parsers return nullopt for
 * malformed text, while empty text gives empty bytes.
 */
#include "base/Bytes.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// The result points into the text, which must outlive it; the same holds for AsText and its bytes.
ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::string ToHex(ByteView bytes) {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const uint8_t byte : bytes) {
        text += Digits[byte >> 4];
        text += Digits[byte & 0xf];
    }
    return text;
}

std::optional<Bytes> TryParseHex(std::string_view digits) {
    if (digits.size() % 2 != 0)
        return std::nullopt;
    Bytes bytes(digits.size() / 2);
    const char* pair = digits.data();
    for (uint8_t& byte : bytes) {
        // from_chars takes no prefix or plus sign, and for an unsigned type no minus, so checking
        // that both characters were used rejects pairs such as "1g" and "-1".
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2)
            return std::nullopt;
        pair += 2;
    }
    return bytes;
}

std::string ToBase64(ByteView bytes) {
    std::string text;
    for (size_t start = 0; start < bytes.size(); start += 3) {
        const size_t count = std::min<size_t>(bytes.size() - start, 3);
        uint32_t bits = 0;
        // Three bytes fill 24 bits from the top. The single byte 0xff gives 0xff0000, whose first
        // two digits are 63 and 48, so the text is "/w==".
        for (size_t i = 0; i < count; ++i)
            bits |= bytes[start + i] << (16 - 8 * i);
        for (size_t i = 0; i < 4; ++i)
            text += i <= count ? Base64Digits[bits >> (18 - 6 * i) & 0x3f] : '=';
    }
    return text;
}

std::optional<Bytes> TryParseBase64(std::string_view text) {
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    if (text.size() % 4 != 0 || text.size() - digits.size() > 2)
        return std::nullopt;
    Bytes bytes;
    size_t bits = 0;
    int bitCount = 0;
    for (const char digit : digits) {
        const size_t value = Base64Digits.find(digit);
        if (value == Base64Digits.npos)
            return std::nullopt;
        // Going back, "/w" yields 0xff0 in 12 bits: the upper 8 form the byte 0xff and the last 4
        // are dropped.
        bits = bits << 6 | value;
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<uint8_t>(bits >> bitCount));
        }
    }
    return bytes;
}
