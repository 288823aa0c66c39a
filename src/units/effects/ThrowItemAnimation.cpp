/*
 * Throws a model in jumps to a point that is read once, and destroys it on landing.
 */
#include "units/effects/ThrowItemAnimation.h"

#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

void ThrowItemAnimation::Animate(glm::vec3 fromPosition, const SceneObject& target) {
    SceneObject& model = Object();
    model.SetPosition(fromPosition);
    // Multiplies the present scale, so a second call would scale the model again.
    model.SetLocalScale(model.LocalScale() * ItemScaleFactor);
    model.LookAt(target.Position());

    Tweens::Jump(model, target.Position(), JumpOffset, JumpsNum, ItemsFromToAnimationDuration)
        .SetEase(MoveCurve)
        .OnComplete([&model] { Destroy(model); });
}
