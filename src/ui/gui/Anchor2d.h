#pragma once

#include "engine/scene/SceneObject.h"

// Keeps its object on the position of another.
class Anchor2d : public Component {
public:
    static constexpr auto Fields(auto field) { return std::tuple{field("_target", &Anchor2d::_target)}; }

private:
    void OnLateFrame() override {
        if (_target)
            Object().SetPosition(_target->Position());
    }

    Ref<SceneObject> _target;
};
