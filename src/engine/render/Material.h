#pragma once

#include "engine/maths/Color.h"

// The colours that one renderer lays over what it draws.
struct Material {
    // Multiplies everything. An alpha below 1 makes it see-through.
    ::Color Color;
    // Light that a model gives off, whatever falls on it.
    ::Color Emission = ::Color::Black;
    // Multiplies only the shapes that a model marks as tinted.
    ::Color Tint;
};
