#pragma once

#include "engine/canvas/Box.h"

#include <array>
#include <span>

// A convex piece of a picture. Cutting patches is how images are part-filled and scroll views clipped,
// so that neither interrupts a batch.
class Patch {
public:
    struct Corner {
        glm::vec2 Position;
        glm::vec2 Source; // the place in the picture
    };

    Patch(const Box& area, const Box& source);

    // Fewer than three when nothing is left.
    std::span<const Corner> Corners() const { return {_corners.data(), _count}; }

    void Transform(const glm::mat3x2& matrix);
    // Keeps what lies on that side of the line through `point` to which `normal` points.
    void Cut(glm::vec2 point, glm::vec2 normal);
    void Clip(const Box& box);

private:
    // Four corners, and one more for each of two filling and four clipping cuts.
    std::array<Corner, 10> _corners;
    size_t _count = 4;
};
