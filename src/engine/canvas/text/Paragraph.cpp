/*
 * Breaks marked-up text into lines and places its glyphs in a box. The constructor looks up the
 * letters once and keeps their advances in ems, so trying another size only means dividing the box
 * by it. Place takes a size from FittingSize, which tests candidates with Fits, then breaks the
 * lines again at that size and moves a pen along them from the top. The letters point at glyphs
 * that the Fonts object owns, so it has to outlive the paragraph and the placed text.
 */
#include "engine/canvas/text/Paragraph.h"

#include <algorithm>
#include <optional>

namespace {

// Puts capitals in the middle of their line.
constexpr float BaselineDepth = 0.98f;
constexpr float BoldSpacing = 0.02f;
// A box that was sized for a text must hold it in spite of rounding.
constexpr float Tolerance = 0.01f;
constexpr int ShrinkSteps = 8;

bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\t' || code == U'\n' || code == U'\u3000';
}

// Scripts that put no blanks between words. Korean does, and so is not among them.
bool IsIdeographic(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFF9F);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view neverFirst =
        U"!?%),.:;…、。，．：；！？％）」』】》”’ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ・";
    constexpr std::u32string_view neverLast = U"(（「『【《“‘";
    // These bans come before the blank rule below, so "Oh !" stays whole although a blank precedes
    // the mark. In a run of blanks only the end of the run allows a break.
    if (IsBlank(after) || neverFirst.find(after) != neverFirst.npos ||
        neverLast.find(before) != neverLast.npos)
        return false;
    // "well-known" may break after its hyphen, while "1-2" and "-5" stay together.
    const bool afterHyphen = before == U'-' && !(after >= U'0' && after <= U'9');
    return IsBlank(before) || afterHyphen || IsIdeographic(before) || IsIdeographic(after);
}

} // namespace

Paragraph::Paragraph(Fonts& fonts, std::string_view markup) {
    for (const StyledCharacter& character : ParseRichText(markup)) {
        // Control characters borrow the shape of a space but keep their own code, by which
        // TakeLine still recognises a line feed.
        const Glyph& glyph = fonts.Find(character.Code < U' ' ? U' ' : character.Code);
        if (!_letters.empty())
            _letters.back().Advance += fonts.Kerning(*_letters.back().Shape, glyph);
        _letters.push_back({character, &glyph, glyph.Advance + (character.Bold ? BoldSpacing : 0)});
    }
}

glm::vec2 Paragraph::Measure(float size, float width) const {
    glm::vec2 extent{0};
    for (const Line& line : BreakLines(width / size))
        extent = {std::max(extent.x, line.Width), extent.y + LineHeight};
    return extent * size;
}

PlacedText Paragraph::Place(const ParagraphFormat& format, glm::vec2 box) const {
    const float size = FittingSize(format, box);
    if (size <= 0)
        return {};
    const std::vector<Line> lines = BreakLines(format.Wrap ? box.x / size : Unlimited);
    const glm::vec2 place = FractionsOf(format.Align);
    const float height = lines.size() * LineHeight * size;

    PlacedText text{size, static_cast<int>(lines.size())};
    // The first baseline. With a box 100 high, size 32, two lines and place.y at 0.5, the text is
    // 80 high, its top is at 90 and the baseline at 58.64.
    glm::vec2 pen{0, (box.y - height) * place.y + height - BaselineDepth * size};
    for (const Line& line : lines) {
        pen.x = (box.x - line.Width * size) * place.x;
        for (size_t i = line.Begin; i < line.End; ++i) {
            if (!IsBlank(_letters[i].Character.Code))
                text.Glyphs.push_back({_letters[i].Shape, _letters[i].Character, pen});
            pen.x += _letters[i].Advance * size;
        }
        pen.y -= LineHeight * size;
    }
    return text;
}

// With advances of 1 and a width of 5, "ab cdef" overflows at "e" and falls back to the break
// before "c": End 2, Width 2, Next 3.
Paragraph::Line Paragraph::TakeLine(size_t begin, float width) const {
    Line line{begin, begin}; // up to the last letter that is not a blank
    std::optional<Line> atLastBreak;
    float pen = 0;
    for (size_t i = begin; i < _letters.size(); ++i) {
        const char32_t code = _letters[i].Character.Code;
        if (code == U'\n') {
            line.Next = i + 1;
            return line;
        }

        const bool hasInk = line.End > begin;
        line.Next = i;
        // Saves the line as it stands before this letter, to return to if a later one overflows.
        if (hasInk && MayBreakBetween(_letters[i - 1].Character.Code, code))
            atLastBreak = line;
        pen += _letters[i].Advance;
        // Blanks move the pen but not End or Width, so those at the end of a line cannot make it
        // too long.
        if (IsBlank(code))
            continue;
        // The first letter with ink is accepted at any width. Next therefore moves past `begin`,
        // and BreakLines comes to an end.
        if (hasInk && pen > width + Tolerance) {
            // The copy in atLastBreak was made before this mark, so a line that found a proper
            // break does not count as cut.
            line.CutsWord = true;
            return atLastBreak.value_or(line);
        }
        line.End = i + 1;
        line.Width = pen;
    }
    line.Next = _letters.size();
    return line;
}

std::vector<Paragraph::Line> Paragraph::BreakLines(float width) const {
    std::vector<Line> lines;
    for (size_t next = 0; next < _letters.size(); next = lines.back().Next)
        lines.push_back(TakeLine(next, width));
    return lines;
}

bool Paragraph::Fits(glm::vec2 box, bool wrap) const {
    const std::vector<Line> lines = BreakLines(wrap ? box.x : Unlimited);
    // The width needs its own test: a lone wide letter cuts no word, nor does an unwrapped line.
    const auto isTooLong = [&](const Line& line) { return line.CutsWord || line.Width > box.x + Tolerance; };
    return lines.size() * LineHeight <= box.y + Tolerance && std::ranges::none_of(lines, isTooLong);
}

float Paragraph::FittingSize(const ParagraphFormat& format, glm::vec2 box) const {
    if (format.MinSize <= 0 || format.MinSize >= format.Size || Fits(box / format.Size, format.Wrap))
        return format.Size;
    float small = format.MinSize;
    float large = format.Size;
    // Each step halves the range, so between 16 and 32 the result is within 0.0625 of the limit.
    // `small` is either a size that fitted or MinSize itself, which is not tested.
    for (int step = 0; step < ShrinkSteps; ++step) {
        const float middle = (small + large) / 2;
        (Fits(box / middle, format.Wrap) ? small : large) = middle;
    }
    return small;
}
