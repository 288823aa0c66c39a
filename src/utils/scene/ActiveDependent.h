#pragma once

#include "engine/scene/SceneObject.h"

// Keeps a target active while it is itself enabled, or the other way round.
class ActiveDependent : public Component {
public:
    static constexpr auto Fields(auto field) {
        return std::tuple{field("_target", &ActiveDependent::_target),
                          field("_inverse", &ActiveDependent::_inverse)};
    }

private:
    void OnEnable() override { Pass(true); }
    void OnDisable() override { Pass(false); }

    void Pass(bool isEnabled) const {
        if (_target)
            _target->SetActive(isEnabled != _inverse);
    }

    Ref<SceneObject> _target;
    bool _inverse = false;
};
