/*
 * Turns characters into glyphs, with their advances, kerning and pixels. Fontconfig chooses the
 * font files and FreeType reads them. Find opens the fonts when first needed and remembers its
 * answers; Kerning and Rasterise then go by the face number in a glyph, so they need glyphs that
 * came from Find on the same object. Advances and kerning are shares of an em, to be multiplied by
 * the size of the text.
 */
#include "engine/canvas/text/Fonts.h"

#include "base/Global.h"
#include "base/Log.h"
#include "engine/canvas/Theme.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace {

Global<std::optional<Fonts>> themeFonts;

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

Pattern ParsePattern(const std::string& name) {
    return {FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy};
}

// Copies the text, as the pattern owns it and may be gone soon. Empty when there is no pattern or
// no such property.
std::string StringOf(const Pattern& pattern, const char* property) {
    FcChar8* value = nullptr;
    if (!pattern || FcPatternGetString(pattern.get(), property, 0, &value) != FcResultMatch)
        return {};
    return reinterpret_cast<const char*>(value);
}

} // namespace

// The open font files, in the order in which they are asked for a character.
class Fonts::Faces {
public:
    explicit Faces(const std::vector<std::string>& families) {
        if (FT_Init_FreeType(&_library) != 0)
            throw std::runtime_error("FreeType does not start");
        _config = FcInitLoadConfigAndFonts();
        for (const std::string& family : families) {
            // Fontconfig always offers something, so the answer has to be checked.
            const Pattern match = Match(family);
            // Parsing the wanted name too drops any style after the family, so "Sans:bold" is
            // compared as "Sans". The substitute is opened in spite of the warning.
            if (StringOf(match, FC_FAMILY) != StringOf(ParsePattern(family), FC_FAMILY))
                Log::Warning("The font '{}' is not installed", family);
            Open(match);
        }
    }

    ~Faces() {
        // Closes the faces along with the library, so they need no closing of their own.
        FT_Done_FreeType(_library);
        FcConfigDestroy(_config);
    }

    FT_Face operator[](int index) const { return _open[index].Face; }

    // Tries the open faces, then asks Fontconfig for a font by the character alone, such as
    // ":charset=20ac" for U+20AC. A face found so is added at the end, which leaves the numbers in
    // earlier glyphs valid.
    Glyph Find(char32_t character) {
        if (const auto glyph = FindInOpen(character))
            return *glyph;
        Open(Match(fmt::format(":charset={:x}", static_cast<uint32_t>(character))));
        if (const auto glyph = FindInOpen(character))
            return *glyph;
        Log::Warning("No font has the character U+{:04X}", static_cast<uint32_t>(character));
        // Glyph 0 is the font's own sign for a missing character. With no font at all, just an
        // advance of half an em is given.
        return _open.empty() ? Glyph{.Advance = 0.5f} : Describe(0, 0);
    }

private:
    struct OpenFace {
        std::string File;
        FT_Face Face;
    };

    Pattern Match(const std::string& name) const {
        const Pattern wanted = ParsePattern(name);
        if (!wanted)
            return {nullptr, FcPatternDestroy};
        // Fontconfig needs both substitutions before a match. The pattern that it returns belongs
        // to the caller.
        FcConfigSubstitute(_config, wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());
        FcResult result{};
        return {FcFontMatch(_config, wanted.get(), &result), FcPatternDestroy};
    }

    void Open(const Pattern& match) {
        const std::string file = StringOf(match, FC_FILE);
        if (file.empty() || std::ranges::count(_open, file, &OpenFace::File) > 0)
            return;
        int index = 0;
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
        FT_Face face = nullptr;
        // Bitmap fonts are left out, because Describe and Kerning divide by units_per_EM, which
        // has a meaning only for scalable ones.
        if (FT_New_Face(_library, file.c_str(), index, &face) == 0 && FT_IS_SCALABLE(face))
            _open.push_back({file, face});
    }

    std::optional<Glyph> FindInOpen(char32_t character) const {
        // Index 0 means that the face lacks the character. The first face that has it wins, so the
        // order of the families is their priority.
        for (int face = 0; face < std::ssize(_open); ++face)
            if (const uint32_t index = FT_Get_Char_Index(_open[face].Face, character))
                return Describe(face, index);
        return std::nullopt;
    }

    Glyph Describe(int faceIndex, uint32_t index) const {
        const FT_Face face = _open[faceIndex].Face;
        // Unscaled, the advance comes in font units: 1024 of 2048 per em gives 0.5. The last value
        // below marks a glyph from any face but the first.
        FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE);
        const float advance = static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
        return {faceIndex, index, advance, faceIndex > 0};
    }

    FT_Library _library = nullptr;
    FcConfig* _config = nullptr;
    std::vector<OpenFace> _open;
};

Fonts& Fonts::OfTheme() {
    // The theme's families are read at the first call; later calls return the same object.
    return *themeFonts ? **themeFonts : themeFonts->emplace(Theme::Current().Fonts);
}

Fonts::Fonts(std::vector<std::string> families) : _families(std::move(families)) {}

Fonts::~Fonts() = default;

const Glyph& Fonts::Find(char32_t character) {
    if (const auto known = _glyphs.find(character); known != _glyphs.end())
        return known->second;
    if (!_faces)
        _faces = std::make_unique<Faces>(_families);
    // Characters that no font has are remembered too, so their warning comes once for each Fonts
    // object.
    return _glyphs[character] = _faces->Find(character);
}

float Fonts::Kerning(const Glyph& left, const Glyph& right) const {
    // Kerning is defined within one font, so glyphs of different faces get none.
    if (left.Face != right.Face || left.Face < 0)
        return 0;
    const FT_Face face = (*_faces)[left.Face];
    FT_Vector kerning{};
    FT_Get_Kerning(face, left.Index, right.Index, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / face->units_per_EM;
}

GlyphCoverage Fonts::Rasterise(const Glyph& glyph, int pixelsPerEm) const {
    if (glyph.Face < 0)
        return {};
    const FT_Face face = (*_faces)[glyph.Face];
    // Sets the size on the shared face before each rendering, as the last call may have left
    // another.
    if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) != 0 ||
        FT_Load_Glyph(face, glyph.Index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    GlyphCoverage coverage{{bitmap.width, bitmap.rows}, {face->glyph->bitmap_left, face->glyph->bitmap_top}};
    for (int row = 0; row < coverage.Size.y; ++row) {
        // Rows in the buffer lie pitch bytes apart, which can be more than the width. Copying row
        // by row leaves out the padding.
        const uint8_t* start = bitmap.buffer + row * bitmap.pitch;
        coverage.Pixels.insert(coverage.Pixels.end(), start, start + bitmap.width);
    }
    return coverage;
}
