#pragma once

#include "base/Ref.h"
#include "ui/tween/TweenAnimationHandler.h"

// Moves, turns and scales an object. A size is one scale for all three axes, and rotations are local.
class TweenTransformer final : public TweenAnimationHandler {
public:
    explicit TweenTransformer(SceneObject& object);

    Tween GetScaleTweener(float toSize, float duration, Ease ease) const;
    Tween GetScaleTweener(glm::vec3 toScale, float duration, Ease ease) const;
    Tween GetEulerTweener(glm::vec3 targetEuler, float duration, Ease ease) const;
    Tween GetXEulerTweener(float degrees, bool clockwise, float duration, Ease ease) const;
    Tween GetYEulerTweener(float degrees, bool clockwise, float duration, Ease ease) const;
    Tween GetLocalPositionTweener(glm::vec3 toPosition, float duration, Ease ease) const;
    Tween GetWorldPositionTweener(glm::vec3 toPosition, float duration, Ease ease) const;

    void SetScale(float size) { SetScale(glm::vec3(size)); }
    void SetScale(glm::vec3 scale);
    void SetLocalPosition(glm::vec3 localPosition);
    // Stops, and restores the scale that the object had when the handler was made.
    void Reset();

    void Move(glm::vec3 toPosition, float duration, Ease ease);
    void Move(const std::vector<SequenceNode<glm::vec3>>& positions);
    void MoveLocal(glm::vec3 toPosition, float duration, Ease ease);
    void MoveLocal(float toHeight, float duration, Ease ease);
    void MoveLocal(const std::vector<SequenceNode<glm::vec3>>& positions);
    // Bobs from one height to the other and back.
    void FloatLocalPosition(float formHeight, float toHeight, float duration);

    // All take the shortest way to their angles, but for a turn of a full circle or more.
    void Rotate(glm::vec3 targetEuler, float duration, Ease ease);
    void RotateVertical(float degrees, bool clockwise, float duration, Ease ease);
    void RotateVerticalCircle(bool clockwise, float duration, Ease ease);
    void RotateWheel(float degrees, bool clockwise, float duration, Ease ease);
    void RotateWheelCircle(bool clockwise, float duration, Ease ease);

    void Scale(float toSize, float duration, Ease ease);
    void Scale(float fromSize, float toSize, float duration, Ease ease);
    void Scale(glm::vec3 toScale, float duration, Ease ease);
    void Scale(glm::vec3 fromScale, glm::vec3 toScale, float duration, Ease ease);
    void Scale(const std::vector<SequenceNode<float>>& scales);
    void ScaleInOut(float fromScale, float toScale, float durationIn, float durationOut);

private:
    Tween TurnBy(glm::vec3 axis, float degrees, bool clockwise, float duration, Ease ease) const;
    glm::vec3 AtHeight(float height) const;

    Ref<SceneObject> _targetTransform;
    glm::vec3 _originalScale;
};
