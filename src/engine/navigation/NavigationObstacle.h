#pragma once

#include "engine/physics/PhysicsShape.h"
#include "engine/scene/Component.h"

// Keeps paths out of a place that has no collider when the scene loads, such as a flower bed or the
// plot of a tower. It is a box, or with a radius an upright capsule as high as that box.
class NavigationObstacle : public Component {
public:
    PhysicsShape WorldShape() const;

    static constexpr auto Fields(auto field) {
        using S = NavigationObstacle;
        return std::tuple{field("Centre", &S::_centre), field("Size", &S::_size),
                          field("Radius", &S::_radius)};
    }

private:
    glm::vec3 _centre{0};
    glm::vec3 _size{1};
    float _radius = 0;
};
