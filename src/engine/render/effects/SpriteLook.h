#pragma once

#include "base/EnumNames.h"

#include <tuple>

enum class SpriteShape { Disc, Square, Star };

constexpr auto EnumNames(SpriteShape) {
    using enum SpriteShape;
    return NameTable<SpriteShape>({{Disc, "Disc"}, {Square, "Square"}, {Star, "Star"}});
}

// How a flat thing in the world looks: a sprite, a particle, a trail. Its shape is computed rather than
// read from a picture, so it is sharp at any size.
struct SpriteLook {
    SpriteShape Shape = SpriteShape::Disc;
    // The share of the radius that is left empty in the middle; it makes a ring.
    float Hole = 0;
    // From 0 for a sharp edge to 1 for a glow that fades all the way from the middle.
    float Softness = 0;
    // From 0 for paint, which covers what is behind it, to 1 for light, which adds to it.
    float Additive = 0;
    // Whether it darkens with the daylight, as dust and smoke do.
    bool Lit = false;
    // Its strength by day, against 1 by night.
    float DayStrength = 1;

    static constexpr auto Fields(auto field) {
        using S = SpriteLook;
        return std::tuple{field("Shape", &S::Shape),       field("Hole", &S::Hole),
                          field("Softness", &S::Softness), field("Additive", &S::Additive),
                          field("Lit", &S::Lit),           field("DayStrength", &S::DayStrength)};
    }
};

// Ground lies level, across the object's x and z.
enum class SpriteFacing { Ground, Camera };

constexpr auto EnumNames(SpriteFacing) {
    return NameTable<SpriteFacing>({{SpriteFacing::Ground, "Ground"}, {SpriteFacing::Camera, "Camera"}});
}
