/*
 * Captures the starting scale once, so each tween aims at a size derived from it and repeated
 * presses do not compound.
 */
#include "units/input/JoystickPointerAnimations.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

void JoystickPointerAnimations::OnCreate() {
    _rect = OverridedRectTransform ? OverridedRectTransform.Get() : &Object();
    _startScale = _rect->LocalScale();
}

void JoystickPointerAnimations::ScaleTo(glm::vec3 scale) const {
    if (Interactable)
        Tweens::Scale(*_rect, scale, PressAnimationInfo.Time);
}
