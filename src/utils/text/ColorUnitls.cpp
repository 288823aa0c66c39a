/*
 * Converts between loosely typed hexadecimal text and colours. Reading first brings the text to
 * exactly six or eight characters, so that one integer parse can cover all the channels.
 */
#include "utils/text/ColorUnitls.h"

#include "base/Parse.h"

#include <fmt/core.h>

#include <charconv>

bool ColorUnitls::HexToColor(std::string_view text, Color& color) {
    color = Color::White;
    if (text.starts_with('#'))
        text.remove_prefix(1);
    if (text.starts_with('[') && text.ends_with(']'))
        text = text.substr(1, text.size() - 2);

    const bool hasAlpha = text.size() > 6;
    std::string padded(text);
    // Pads on the right or cuts: "F8" becomes "F80000", and a ninth character is dropped.
    padded.resize(hasAlpha ? 8 : 6, '0');

    const std::string_view digits = Trim(padded);
    const char* const end = digits.data() + digits.size();
    uint32_t value = 0;
    if (const auto read = std::from_chars(digits.data(), end, value, 16);
        read.ec != std::errc() || read.ptr != end)
        return false;

    // Six digits get an opaque alpha, so FF8000 becomes FF8000FF. Each byte below keeps only the
    // low eight bits of its shift.
    const uint32_t rgba = hasAlpha ? value : value << 8 | 0xFF;
    color = Color::FromVector(glm::vec4(glm::u8vec4(rgba >> 24, rgba >> 16, rgba >> 8, rgba)) / 255.0f);
    return true;
}

std::string ColorUnitls::ColorToHex(glm::u8vec4 color) {
    return fmt::format("{:02X}{:02X}{:02X}", color.x, color.y, color.z);
}
