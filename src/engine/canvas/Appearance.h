#pragma once

#include "engine/canvas/Box.h"

#include <optional>

// What a graphic takes over from the objects that it lies in, its own included.
struct Appearance {
    float Alpha = 1;
    float Brightness = 1;
    float Grey = 0;
    glm::vec2 Shift{0}; // pixels; it moves the picture but not the rectangle
    bool BlocksHits = true;
    std::optional<Box> Clip; // pixels
};

// A component that has a say in how its object, and all below it, are drawn and hit.
class IAppearanceModifier {
public:
    virtual void Modify(Appearance& appearance) const = 0;

protected:
    ~IAppearanceModifier() = default;
};
