#pragma once

#include <glm/glm.hpp>

#include <span>
#include <vector>

// A closed shape, before it is coloured. Faces share their points, so moving a point tears nothing.
// Each face is convex and faces outwards.
struct Solid {
    std::vector<glm::vec3> Points;
    std::vector<std::vector<int>> Faces;

    // These five are centred on the origin and stand along y.
    static Solid Box(glm::vec3 size, float bevel);
    // A ramp that is highest at the back (-z).
    static Solid Wedge(glm::vec3 size);
    static Solid Cylinder(glm::vec3 size, int sides, float bevel);
    static Solid Cone(glm::vec3 size, int sides);
    static Solid Ball(glm::vec3 size, int sides);

    // Turns a profile of (radius, height) points about y and closes both ends.
    static Solid Lathe(std::span<const glm::vec2> profile, int sides);
    // A slab of the given thickness along z, cut to an outline in x and y that does not cross itself.
    static Solid Prism(std::span<const glm::vec2> outline, float thickness);
};
