#pragma once

#include "engine/scene/SceneObject.h"
#include "ui/localization/LocalizedLabels.h"

// The banner that says how the night went. That of a lost night also says what the camp lacks most.
class TowerDefenseLevelEndScreen : public Component {
public:
    void Setup(bool success) const;

    // The advice for a lost night: to build a first tower, to guard a path of the coming night that has none
    // (named by the side of the screen that its wisps come in from), or to raise a tower or keep to the tree.
    static std::string FailHintKey();

    static constexpr auto Fields(auto field) {
        using S = TowerDefenseLevelEndScreen;
        return std::tuple{field("SuccessContainer", &S::_successContainer),
                          field("FailContainer", &S::_failContainer), field("FailHint", &S::_failHint)};
    }

private:
    Ref<SceneObject> _successContainer;
    Ref<SceneObject> _failContainer;
    Ref<LocalizerLabel> _failHint;
};
