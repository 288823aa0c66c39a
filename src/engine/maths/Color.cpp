/*
 * Reads colours from text or JSON. Text that starts with '#' is taken as hex digits, and other
 * text is looked up in the palette, whose entries must be hex themselves and so cannot name one
 * another. Parse returns nullopt for what it cannot read, which ReadJson reports as a failure of
 * that JSON value.
 */
#include "engine/maths/Color.h"

#include "base/Json.h"
#include "base/Parse.h"
#include "engine/resources/Resources.h"

#include <charconv>

namespace {

std::optional<Color> ParseHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so the check of the end
    // refuses "#12g456".
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // Makes room for a full alpha: "#ff8000" goes from 0xff8000 to 0xff8000ff, which puts red in
    // the top byte as with nine characters.
    if (text.size() == 7)
        bits = bits << 8 | 0xff;
    return Color::FromVector(glm::vec4(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) /
                             255.0f);
}

std::optional<Color> FindInPalette(std::string_view name) {
    const JsonDocument* palette = Resources::LoadJson("Engine/Palette");
    const std::optional<JsonView> entry = palette ? palette->Root().Find(name) : std::nullopt;
    return entry ? ParseHex(entry->AsString()) : std::nullopt;
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#'))
        return ParseHex(text);
    const size_t slash = text.find('/');
    const std::optional<Color> color = FindInPalette(text.substr(0, slash));
    if (!color || slash == text.npos)
        return color;
    // This alpha replaces the palette's own and does not multiply it.
    const std::optional<float> alpha = TryParseFloat(text.substr(slash + 1));
    return alpha ? std::optional(color->WithAlpha(*alpha)) : std::nullopt;
}

void ReadJson(JsonView json, Color& color) {
    if (json.IsString()) {
        const std::optional<Color> parsed = Color::Parse(json.AsString());
        if (!parsed)
            json.Fail("unknown colour " + json.Text());
        color = *parsed;
        return;
    }
    const std::vector<JsonView> channels = json.Elements();
    if (channels.size() != 3 && channels.size() != 4)
        json.Fail("expected three or four channels");
    color = {channels[0].AsFloat(), channels[1].AsFloat(), channels[2].AsFloat(),
             channels.size() == 4 ? channels[3].AsFloat() : 1};
}
