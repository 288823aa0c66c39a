#pragma once

#include "engine/maths/Curve.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

// The jump of an item's model that is thrown at something.
class ThrowItemAnimation final : public Component {
public:
    // Jumps to where the target is now, and then destroys the model.
    void Animate(glm::vec3 fromPosition, const SceneObject& target);

    float ItemsFromToAnimationDuration = 0.5f;
    float ItemScaleFactor = 1;
    // The height of a jump.
    float JumpOffset = 1;
    int JumpsNum = 1;
    Curve MoveCurve = Curve::Linear(0, 0, 1, 1);

    static constexpr auto Fields(auto field) {
        using S = ThrowItemAnimation;
        return std::tuple{field("ItemsFromToAnimationDuration", &S::ItemsFromToAnimationDuration),
                          field("ItemScaleFactor", &S::ItemScaleFactor), field("JumpOffset", &S::JumpOffset),
                          field("JumpsNum", &S::JumpsNum), field("MoveCurve", &S::MoveCurve)};
    }
};
