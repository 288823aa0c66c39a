#pragma once

#include "engine/scene/SceneObject.h"

// Turns a tower's weapon smoothly towards the point that its AI aims at.
class CrossbowRotateController : public Component {
public:
    void SetTargetPoint(glm::vec3 point) { _lookPoint = point; }

    static constexpr auto Fields(auto field) {
        using S = CrossbowRotateController;
        return std::tuple{field("Root", &S::_root), field("LerpSpeed", &S::_lerpSpeed)};
    }

private:
    void OnStart() override;
    void OnFrame() override;

    // The part that turns.
    Ref<SceneObject> _root;
    float _lerpSpeed = 0;
    glm::vec3 _lookPoint{0};
};
