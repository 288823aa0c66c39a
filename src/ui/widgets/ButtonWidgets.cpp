/*
 * Hooks the switch to a button's click, and tweens an element between its starting scale and its
 * pressed one.
 */
#include "ui/widgets/ButtonWidgets.h"

#include "engine/canvas/controls/Button.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

void ActivateObjectButtonTemp::SwitchObject() const {
    if (TargetObject)
        TargetObject->SetActive(!TargetObject->IsActive());
}

void ActivateObjectButtonTemp::OnCreate() {
    Object().GetOrAddComponent<Button>().OnClick.Subscribe(this, &ActivateObjectButtonTemp::SwitchObject);
}

void PointerAnimations::OnCreate() {
    _rect = OverridedRect ? OverridedRect.Get() : &Object();
    // The starting scale is read once here, and both press and release are worked out from it, so
    // repeated presses can't add up.
    _startScale = _rect->LocalScale();
}

void PointerAnimations::ScaleTo(glm::vec3 scale) const {
    if (Interactable)
        Tweens::Scale(*_rect, scale, PressAnimationInfo.Time);
}
