#pragma once

#include "engine/scene/SceneObject.h"

// Keeps its object at an offset from a target, in step with physics. It never turns.
class SimpleFollowCamera : public Component {
public:
    Ref<SceneObject> target;
    // In world axes.
    glm::vec3 offset{0};
    bool smoothing = false;
    // With smoothing, the share of the way that is covered in a second.
    float moveSmoothing = 60;
    float turnSmoothing = 90;

    static constexpr auto Fields(auto field) {
        using S = SimpleFollowCamera;
        return std::tuple{field("target", &S::target), field("offset", &S::offset),
                          field("smoothing", &S::smoothing), field("moveSmoothing", &S::moveSmoothing),
                          field("turnSmoothing", &S::turnSmoothing)};
    }

private:
    void OnFixedStep() override;
};
