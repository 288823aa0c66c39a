#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

// A box, sphere or capsule placed in the world. All three are one thing, a box-shaped core grown by
// a radius: a sphere's core is a point, a capsule's an upright line, and a box has no radius.
struct PhysicsShape {
    glm::vec3 Centre{0};
    glm::quat Rotation{1, 0, 0, 0};
    glm::vec3 HalfCore{0};
    float Radius = 0;

    static PhysicsShape Box(glm::vec3 centre, glm::vec3 size);
    static PhysicsShape Sphere(glm::vec3 centre, float radius);
    // The height includes both caps; a capsule too short for them is a sphere.
    static PhysicsShape Capsule(glm::vec3 centre, float radius, float height);

    bool IsSphere() const { return HalfCore == glm::vec3(0); }
    bool IsBox() const { return Radius == 0; }

    // This shape, given in an object's own space, as it stands in the world. Round shapes stay round
    // under an uneven scale: they take its largest factor.
    PhysicsShape Placed(glm::vec3 position, glm::quat rotation, glm::vec3 scale) const;

    // From the surface to a point; 0 or less inside.
    float DistanceTo(glm::vec3 point) const;
    // The point of the shape that lies farthest along a unit vector.
    glm::vec3 Farthest(glm::vec3 direction) const;
    // Half the size of the smallest box along the world's axes that holds the shape.
    glm::vec3 HalfBounds() const;
};
