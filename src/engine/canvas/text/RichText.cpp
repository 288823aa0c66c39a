/*
 * Flattens marked-up UTF-8 into characters that each carry the style in force at their place.
 * ParseRichText tries the tags at the front of the view and decodes a character when none matches.
 * The tag helpers leave the view alone on failure, so the next test sees the same text, while
 * TakeCharacter removes at least one byte and keeps the loop moving.
 */
#include "engine/canvas/text/RichText.h"

#include <bit>

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xE2 has three, and E2 82 AC decodes to U+20AC. A
    // single one bit marks a continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return Replacement;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the view and is decoded afresh.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return Replacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

std::optional<Color> TakeColorTag(std::string_view& text) {
    std::string_view rest = text;
    if (!Take(rest, "<color="))
        return std::nullopt;
    const size_t end = rest.find('>');
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::optional<Color> color = Color::Parse(rest.substr(0, end));
    // An unreadable colour leaves the tag in place, to appear as ordinary text.
    if (color)
        text = rest.substr(end + 1);
    return color;
}

} // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view markup) {
    std::vector<StyledCharacter> characters;
    // The first entry means no tint and is not popped, so a closing tag without a partner is shown
    // as text.
    std::vector<std::optional<Color>> tints(1);
    int boldDepth = 0;
    while (!markup.empty()) {
        if (Take(markup, "<b>"))
            ++boldDepth;
        else if (boldDepth > 0 && Take(markup, "</b>"))
            --boldDepth;
        else if (const auto tint = TakeColorTag(markup))
            tints.push_back(tint);
        else if (tints.size() > 1 && Take(markup, "</color>"))
            tints.pop_back();
        else if (!Take(markup, "\r"))
            characters.push_back({TakeCharacter(markup), boldDepth > 0, tints.back()});
    }
    return characters;
}
