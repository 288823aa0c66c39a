#pragma once

#include <glm/glm.hpp>

class JsonView;

// Room left free along the four edges. In JSON it is one number, [sides, top and bottom] or
// [left, top, right, bottom].
struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    glm::vec2 Total() const { return {Left + Right, Top + Bottom}; }

    bool operator==(const Insets&) const = default;
};

void ReadJson(JsonView json, Insets& insets);

// An upright rectangle with y up. It holds its lower and left edges, but not the other two.
struct Box {
    glm::vec2 Min{0};
    glm::vec2 Max{0};

    static Box Unit() { return {{0, 0}, {1, 1}}; }
    static Box FromCorner(glm::vec2 min, glm::vec2 size) { return {min, min + size}; }

    glm::vec2 Size() const { return Max - Min; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    glm::vec2 Center() const { return (Min + Max) / 2.f; }
    // (0, 0) gives Min and (1, 1) gives Max.
    glm::vec2 PointAt(glm::vec2 fractions) const { return Min + Size() * fractions; }

    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    bool Contains(glm::vec2 point) const {
        return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y;
    }

    Box Inset(const Insets& by) const {
        return {Min + glm::vec2(by.Left, by.Bottom), Max - glm::vec2(by.Right, by.Top)};
    }
    Box Union(const Box& other) const { return {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }
    Box Intersection(const Box& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    // Whether the two have an area in common.
    bool Overlaps(const Box& other) const { return !Intersection(other).IsEmpty(); }

    bool operator==(const Box&) const = default;
};
