#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string_view>

class JsonView;

// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static const Color White, Black, Grey, Clear, Red, Green, Blue, Yellow;

    // "#rrggbb", "#rrggbbaa", or the name of a colour in "Engine/Palette". A name may be followed
    // by an alpha, as in "Ink/0.5".
    static std::optional<Color> Parse(std::string_view text);
    static Color FromVector(glm::vec4 channels) { return {channels.x, channels.y, channels.z, channels.w}; }

    glm::vec3 Rgb() const { return {r, g, b}; }
    glm::vec4 Rgba() const { return {r, g, b, a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    Color operator+(Color other) const { return FromVector(Rgba() + other.Rgba()); }
    Color operator-(Color other) const { return FromVector(Rgba() - other.Rgba()); }
    Color operator*(Color other) const { return FromVector(Rgba() * other.Rgba()); }
    Color operator*(float factor) const { return FromVector(Rgba() * factor); }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Red{1, 0, 0, 1};
inline constexpr Color Color::Green{0, 1, 0, 1};
inline constexpr Color Color::Blue{0, 0, 1, 1};
inline constexpr Color Color::Yellow{1, 0.92f, 0.016f, 1};

// A text that Parse accepts, or an array of three or four channels.
void ReadJson(JsonView json, Color& color);
