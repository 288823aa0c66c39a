#pragma once

#include "engine/maths/Color.h"

#include <string>

// A lenient reader of colours as people type them; ColorUtils is the strict one.
namespace ColorUnitls {

// RRGGBB or RRGGBBAA, perhaps after a '#' or in square brackets. Missing digits are zeros and surplus
// ones are ignored. For any other text it is false, and the colour white.
bool HexToColor(std::string_view text, Color& color);
// RRGGBB, in capitals.
std::string ColorToHex(glm::u8vec4 color);

} // namespace ColorUnitls
