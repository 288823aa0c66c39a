/*
 * Turns and bobs an item every frame, in unit time. The bob runs a progress back and forth between
 * 0 and 1 around the height stored at creation.
 */
#include "units/effects/SimplePickableAnimator.h"

#include "engine/scene/SceneObject.h"
#include "units/unit/UnitTime.h"

void SimplePickableAnimator::OnCreate() {
    _floatOrigin = Object().LocalPosition();
}

void SimplePickableAnimator::OnFrame() {
    const float delta = UnitTime::FrameDelta();
    // Normalizing keeps rounding errors from building up over many multiplications.
    if (_animateRotation)
        Object().SetLocalRotation(
            glm::normalize(Object().LocalRotation() * AngleAxis(delta * _angularSpeed, Axis::Up)));
    if (_animateFloat && _floatDuration > 0)
        Bob(delta);
}

void SimplePickableAnimator::Bob(float delta) {
    _floatProgress += delta * _floatDirection / _floatDuration;

    glm::vec3 position = Object().LocalPosition();
    // Only the height is replaced. With a span of 0.1 and the default curve, a progress of 0.75
    // lies 0.05 above the origin.
    position.y = _floatOrigin.y + Lerp(-_floatSpan, _floatSpan, _floatCurve.Evaluate(_floatProgress));
    Object().SetLocalPosition(position);

    // Set, not flipped: after a long frame it may take several short ones to get back inside.
    if (_floatProgress >= 1)
        _floatDirection = -1;
    else if (_floatProgress <= 0)
        _floatDirection = 1;
}
