#pragma once

#include "base/Bytes.h"

#include <bit>

namespace StringUtils {

// A UTF-8 text as UTF-16, low byte first and with no byte-order mark: what checksums of texts read.
constexpr Bytes GetBytes(std::string_view text) {
    Bytes bytes;
    const auto put = [&](char32_t unit) {
        bytes.push_back(static_cast<uint8_t>(unit));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    };
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<uint8_t>(text[at++]);
        const int length = std::countl_one(lead); // 0 for ASCII
        char32_t character = lead & (0x7f >> length);
        for (int i = 1; i < length && at < text.size(); ++i)
            character = character << 6 | (text[at++] & 0x3f);

        if (character > 0xffff) {
            put(0xd800 + ((character - 0x10000) >> 10));
            put(0xdc00 + (character & 0x3ff));
        } else {
            put(character);
        }
    }
    return bytes;
}

} // namespace StringUtils
