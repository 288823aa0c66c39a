#pragma once

#include "engine/canvas/Alignment.h"
#include "engine/canvas/text/Fonts.h"
#include "engine/canvas/text/RichText.h"

#include <limits>
#include <string_view>
#include <vector>

struct ParagraphFormat {
    float Size = 32;   // of an em
    float MinSize = 0; // text shrinks as far as this to fit its box; 0 keeps the size
    bool Wrap = true;
    Alignment Align = Alignment::Center;
};

struct PlacedGlyph {
    const Glyph* Shape = nullptr;
    StyledCharacter Character;
    glm::vec2 Pen{0}; // on the baseline, from the lower left corner of the box
};

struct PlacedText {
    float Size = 0; // after shrinking
    int LineCount = 0;
    std::vector<PlacedGlyph> Glyphs; // without the blanks
};

// A marked-up text whose letters have been looked up, ready to be broken into lines at any size.
// Lines break at blanks, after hyphens and between Chinese or Japanese characters; a word is cut only
// when it does not fit on a line of its own even at the smallest size.
class Paragraph {
public:
    static constexpr float LineHeight = 1.25f; // ems
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    Paragraph(Fonts& fonts, std::string_view markup);

    // The room taken at that size by lines no longer than `width`.
    glm::vec2 Measure(float size, float width = Unlimited) const;
    PlacedText Place(const ParagraphFormat& format, glm::vec2 box) const;

private:
    // From here on lengths are in ems.
    struct Letter {
        StyledCharacter Character;
        const Glyph* Shape;
        float Advance;
    };

    struct Line {
        size_t Begin = 0;
        size_t End = 0;
        float Width = 0;
        size_t Next = 0; // where the following line begins
        bool CutsWord = false;
    };

    Line TakeLine(size_t begin, float width) const;
    std::vector<Line> BreakLines(float width) const;
    bool Fits(glm::vec2 box, bool wrap) const;
    float FittingSize(const ParagraphFormat& format, glm::vec2 box) const;

    std::vector<Letter> _letters;
};
