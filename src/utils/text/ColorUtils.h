#pragma once

#include "engine/maths/Color.h"

#include <string>

// Colours as hexadecimal digits, with no '#'.
namespace ColorUtils {

// Whatever follows the digits is ignored. Both throw std::invalid_argument.
Color GetRGB(std::string_view rrggbb);
Color GetRGBA(std::string_view rrggbbaa);

// Channels outside [0, 1] are clamped.
std::string GetHEX(Color color);
std::string GetHEXA(Color color);

// Wraps a text in a label's colour tag.
std::string Format(std::string_view text, Color color);

} // namespace ColorUtils

namespace ColorExtensions {

inline Color WithA(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

} // namespace ColorExtensions
