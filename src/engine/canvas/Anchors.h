#pragma once

#include <glm/glm.hpp>

class JsonView;

// The part of its parent that a rectangle is tied to, in fractions from the lower left corner. Where
// Min and Max differ the rectangle stretches with its parent.
//
// In JSON it is [minX, minY, maxX, maxY], one of the nine Alignment names, "Fill", or a strip: "FillTop",
// "FillMiddle" and "FillBottom" span the width; "FillLeft", "FillCenter" and "FillRight" the height.
struct Anchors {
    glm::vec2 Min{0.5f};
    glm::vec2 Max{0.5f};

    static Anchors At(glm::vec2 point) { return {point, point}; }
    static Anchors Fill() { return {{0, 0}, {1, 1}}; }

    bool operator==(const Anchors&) const = default;
};

void ReadJson(JsonView json, Anchors& anchors);
