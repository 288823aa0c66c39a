#pragma once

#include "engine/canvas/text/Fonts.h"

// A glyph as a distance field, from which text of any size, weight and outline is drawn sharply.
// A value is 0.5 on the glyph's edge and falls to 0 at `Reach` ems outside it.
struct GlyphField {
    static constexpr int PixelsPerEm = 48;
    static constexpr int Margin = 9;
    static constexpr float Reach = static_cast<float>(Margin) / PixelsPerEm;

    glm::ivec2 Size{0};   // zero for a blank
    glm::vec2 TopLeft{0}; // from the pen, in ems, y up
    std::vector<uint8_t> Values;
};

GlyphField MakeGlyphField(const Fonts& fonts, const Glyph& glyph);
