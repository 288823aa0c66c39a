#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// One character as some typeface draws it. Lengths are in ems.
struct Glyph {
    int Face = -1; // -1 when the machine has no font at all
    uint32_t Index = 0;
    float Advance = 0;
    bool IsFallback = false; // not from the first family
};

// How much of each pixel a glyph covers, row by row from the top.
struct GlyphCoverage {
    glm::ivec2 Size{0};
    glm::ivec2 Bearing{0}; // from the pen to the top left pixel, y up
    std::vector<uint8_t> Pixels;
};

// The installed typefaces. A character comes from the first listed family that has it, else from any
// font of the machine that does. Nothing is opened until the first character is asked for.
class Fonts {
public:
    // Those that the theme lists, shared by all labels.
    static Fonts& OfTheme();

    // Each family is a Fontconfig name, such as "Comfortaa:bold".
    explicit Fonts(std::vector<std::string> families);
    ~Fonts();

    // The glyph keeps its address. A character that no font has gives the "missing" box.
    const Glyph& Find(char32_t character);
    float Kerning(const Glyph& left, const Glyph& right) const;
    GlyphCoverage Rasterise(const Glyph& glyph, int pixelsPerEm) const;

private:
    class Faces;

    std::vector<std::string> _families;
    std::unique_ptr<Faces> _faces;
    std::unordered_map<char32_t, Glyph> _glyphs;
};
