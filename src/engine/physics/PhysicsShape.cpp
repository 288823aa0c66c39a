/*
 * Builds boxes, spheres and capsules as a core plus a radius, so that distance, farthest point and
 * bounds each need a single formula. The queries turn directions or points into the shape's own
 * axes, where the core is symmetric about zero.
 */
#include "engine/physics/PhysicsShape.h"

#include <glm/glm.hpp>

#include <algorithm>

PhysicsShape PhysicsShape::Box(glm::vec3 centre, glm::vec3 size) {
    return {.Centre = centre, .HalfCore = size / 2.0f};
}

PhysicsShape PhysicsShape::Sphere(glm::vec3 centre, float radius) {
    return {.Centre = centre, .Radius = radius};
}

PhysicsShape PhysicsShape::Capsule(glm::vec3 centre, float radius, float height) {
    // Radius 0.5 and height 2 leave a half core of 0.5; height 0.8 would give -0.1, and is held at
    // 0.
    return {.Centre = centre, .HalfCore = {0, std::max(height / 2 - radius, 0.0f), 0}, .Radius = radius};
}

PhysicsShape PhysicsShape::Placed(glm::vec3 position, glm::quat rotation, glm::vec3 scale) const {
    const glm::vec3 centre = position + rotation * (Centre * scale);
    // A mirrored object has a negative scale, which must still give positive sizes.
    const glm::vec3 factor = glm::abs(scale);

    PhysicsShape placed;
    if (IsBox())
        placed = Box(centre, 2.0f * HalfCore * factor);
    else if (IsSphere())
        placed = Sphere(centre, Radius * std::max({factor.x, factor.y, factor.z}));
    else
        placed = Capsule(centre, Radius * std::max(factor.x, factor.z), 2 * (HalfCore.y + Radius) * factor.y);
    placed.Rotation = rotation * Rotation;
    return placed;
}

float PhysicsShape::DistanceTo(glm::vec3 point) const {
    const glm::vec3 local = glm::conjugate(Rotation) * (point - Centre);
    // Inside a box this gives 0, as its radius is 0; inside a round core's radius it is negative.
    return glm::length(glm::max(glm::abs(local) - HalfCore, 0.0f)) - Radius;
}

glm::vec3 PhysicsShape::Farthest(glm::vec3 direction) const {
    const glm::vec3 corner = glm::sign(glm::conjugate(Rotation) * direction) * HalfCore;
    return Centre + Rotation * corner + direction * Radius;
}

glm::vec3 PhysicsShape::HalfBounds() const {
    const glm::mat3 axes = glm::mat3_cast(Rotation);
    return glm::abs(axes[0]) * HalfCore.x + glm::abs(axes[1]) * HalfCore.y + glm::abs(axes[2]) * HalfCore.z +
           Radius;
}
