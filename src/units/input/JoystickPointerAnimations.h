/*
 * Gives the stick's owner a Down and an Up, which tween between the starting scale and a multiple
 * of it.
 */
#pragma once

#include "ui/widgets/ButtonWidgets.h"

// Shrinks the stick while it is held.
class JoystickPointerAnimations final : public Component {
public:
    PointerAnimationInfo PressAnimationInfo;
    // What shrinks in place of this object.
    Ref<SceneObject> OverridedRectTransform;
    // While false, neither Down nor Up starts a tween. One that is already running is not stopped
    // here.
    bool Interactable = true;

    // A starting scale of 2 with a press Scale of 0.9 shrinks to 1.8, and Up returns to 2.
    void Down() const { ScaleTo(_startScale * PressAnimationInfo.Scale); }
    void Up() const { ScaleTo(_startScale); }

    static constexpr auto Fields(auto field) {
        using S = JoystickPointerAnimations;
        return std::tuple{field("PressAnimationInfo", &S::PressAnimationInfo),
                          field("OverridedRectTransform", &S::OverridedRectTransform),
                          field("Interactable", &S::Interactable)};
    }

private:
    void OnCreate() override;
    void ScaleTo(glm::vec3 scale) const;

    Ref<SceneObject> _rect;
    glm::vec3 _startScale{1};
};
