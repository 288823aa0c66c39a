#pragma once

#include "base/OrderedMap.h"
#include "engine/maths/Color.h"

#include <string>
#include <tuple>
#include <vector>

struct TextStyle {
    float Size = 32;
    Color Fill;
    bool Bold = false;
    float Outline = 0; // ems of ink round the letters, up to about 0.13
    float Shadow = 0;  // ems by which a copy of that ink lies lower

    static constexpr auto Fields(auto field) {
        using S = TextStyle;
        return std::tuple{field("Size", &S::Size), field("Color", &S::Fill), field("Bold", &S::Bold),
                          field("Outline", &S::Outline), field("Shadow", &S::Shadow)};
    }
};

// The look that all screens share: the resource "Engine/Theme".
struct Theme {
    static const Theme& Current();

    std::vector<std::string> Fonts;                // Fontconfig names, the main one first
    Color Ink{0, 0, 0, 1};                         // of outlines
    OrderedMap<std::string, TextStyle> TextStyles; // the first is the default

    const TextStyle& DefaultTextStyle() const;

    static constexpr auto Fields(auto field) {
        using S = Theme;
        return std::tuple{field("Fonts", &S::Fonts), field("Ink", &S::Ink),
                          field("TextStyles", &S::TextStyles)};
    }
};
