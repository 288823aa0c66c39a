/*
 * Converts colours to and from fixed pairs of hexadecimal digits, one pair for each channel. The
 * longer forms build on the shorter ones and add alpha as the fourth pair, and the label tag uses
 * the form with alpha.
 */
#include "utils/text/ColorUtils.h"

#include "base/Parse.h"
#include "base/Rounding.h"
#include "engine/maths/Maths.h"

#include <fmt/core.h>

#include <charconv>

namespace {

float ReadChannel(std::string_view text, size_t index) {
    // Channel 3 reads characters 6 and 7, so it needs a text of at least 8.
    const std::string_view digits = text.size() >= 2 * index + 2 ? Trim(text.substr(2 * index, 2)) : "";
    const char* const end = digits.data() + digits.size();
    uint8_t value = 0;
    // A failed read leaves ptr at the start, so comparing it with the end catches that as well as
    // a bad second digit. Two digits cannot overflow the byte.
    if (digits.empty() || std::from_chars(digits.data(), end, value, 16).ptr != end)
        throw std::invalid_argument(fmt::format("'{}' is not a colour", text));
    return value / 255.0f;
}

std::string WriteChannel(float channel) {
    return fmt::format("{:02x}", RoundToInt(Clamp01(channel) * 255));
}

} // namespace

Color ColorUtils::GetRGB(std::string_view rrggbb) {
    return {ReadChannel(rrggbb, 0), ReadChannel(rrggbb, 1), ReadChannel(rrggbb, 2)};
}

Color ColorUtils::GetRGBA(std::string_view rrggbbaa) {
    return GetRGB(rrggbbaa).WithAlpha(ReadChannel(rrggbbaa, 3));
}

std::string ColorUtils::GetHEX(Color color) {
    return WriteChannel(color.r) + WriteChannel(color.g) + WriteChannel(color.b);
}

std::string ColorUtils::GetHEXA(Color color) {
    return GetHEX(color) + WriteChannel(color.a);
}

std::string ColorUtils::Format(std::string_view text, Color color) {
    return fmt::format("<color=#{}>{}</color>", GetHEXA(color), text);
}
