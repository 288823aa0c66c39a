#pragma once

#include "engine/maths/Curve.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

// The idle spin and bob of an item that lies on the ground.
class SimplePickableAnimator final : public Component {
public:
    static constexpr auto Fields(auto field) {
        using S = SimplePickableAnimator;
        return std::tuple{field("AnimateFloat", &S::_animateFloat),
                          field("FloatDuration", &S::_floatDuration),
                          field("FloatSpan", &S::_floatSpan),
                          field("FloatCurve", &S::_floatCurve),
                          field("AnimateRotation", &S::_animateRotation),
                          field("AngularSpeed", &S::_angularSpeed)};
    }

private:
    void OnCreate() override;
    void OnFrame() override;
    void Bob(float delta);

    bool _animateFloat = true;
    // Seconds from the lowest point to the highest.
    float _floatDuration = 1;
    // Half the height of the bob.
    float _floatSpan = 0.1f;
    Curve _floatCurve = Curve::Linear(0, 0, 1, 1);
    bool _animateRotation = true;
    // Degrees a second.
    float _angularSpeed = 5;

    float _floatDirection = 1;
    float _floatProgress = 0.5f;
    glm::vec3 _floatOrigin{0};
};
