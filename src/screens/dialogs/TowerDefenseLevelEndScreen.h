#pragma once

#include "engine/scene/SceneObject.h"

// The banner that says how the night went.
class TowerDefenseLevelEndScreen : public Component {
public:
    void Setup(bool success) const {
        _successContainer->SetActive(success);
        _failContainer->SetActive(!success);
    }

    static constexpr auto Fields(auto field) {
        using S = TowerDefenseLevelEndScreen;
        return std::tuple{field("SuccessContainer", &S::_successContainer),
                          field("FailContainer", &S::_failContainer)};
    }

private:
    Ref<SceneObject> _successContainer;
    Ref<SceneObject> _failContainer;
};
