#pragma once

#include "engine/maths/Color.h"

#include <optional>
#include <string_view>
#include <vector>

struct StyledCharacter {
    char32_t Code = 0;
    bool Bold = false;
    std::optional<Color> Tint;
};

// Decodes UTF-8 and applies <b>…</b> and <color=…>…</color>, which may nest. Anything else in angle
// brackets is ordinary text, and a broken byte becomes U+FFFD.
std::vector<StyledCharacter> ParseRichText(std::string_view markup);
