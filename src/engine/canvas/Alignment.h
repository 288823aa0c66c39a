#pragma once

#include "base/EnumNames.h"

#include <glm/glm.hpp>

// One of the nine places in a box.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

constexpr auto EnumNames(Alignment) {
    using enum Alignment;
    return NameTable<Alignment>({{TopLeft, "TopLeft"},
                                 {Top, "Top"},
                                 {TopRight, "TopRight"},
                                 {Left, "Left"},
                                 {Center, "Center"},
                                 {Right, "Right"},
                                 {BottomLeft, "BottomLeft"},
                                 {Bottom, "Bottom"},
                                 {BottomRight, "BottomRight"}});
}

// The place as fractions of the box, with (0, 0) at the lower left.
inline glm::vec2 FractionsOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    const int column = index % 3;
    const int row = index / 3;
    return {column * 0.5f, 1 - row * 0.5f};
}
