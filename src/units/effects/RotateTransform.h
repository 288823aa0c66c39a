#pragma once

#include "engine/maths/Maths.h"
#include "engine/scene/Component.h"

// Spins its object.
class RotateTransform final : public Component {
public:
    // Degrees a second, added to the local Euler angles.
    glm::vec3 Speed{0};

    static constexpr auto Fields(auto field) { return std::tuple{field("Speed", &RotateTransform::Speed)}; }

private:
    void OnFrame() override;

    glm::vec3 _angles{0};
    glm::quat _rotation = NoRotation;
};
