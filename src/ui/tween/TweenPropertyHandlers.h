/*
 * Declares handlers that each animate one kind of target: an image, a rectangle or a camera. Their
 * Get functions return a tween without starting it, for use in a larger animation, while the other
 * animating functions start it and replace the previous one.
 */
#pragma once

#include "base/Ref.h"
#include "ui/tween/TweenAnimationHandler.h"

class Camera;
class Image;
class UiRect;

// Fills an image at an even pace.
class TweenImageFiller final : public TweenAnimationHandler {
public:
    explicit TweenImageFiller(Image& image);

    // Takes any ease, whereas Fill is fixed to a linear one.
    Tween GetTweener(float toAmount, float duration, Ease ease) const;
    void Fill(float toAmount, float duration);
    void Fill(float fromAmount, float toAmount, float duration);

private:
    Ref<Image> _targetImage;
};

// Animates a rectangle's size delta and anchored position.
class TweenRectHandler final : public TweenAnimationHandler {
public:
    explicit TweenRectHandler(UiRect& rect);

    Tween GetSizeTweener(glm::vec2 size, float duration, Ease ease) const;
    Tween GetAnchoredPositionTweener(glm::vec2 position, float duration, Ease ease) const;
    // Takes effect at once and leaves a running animation alone.
    void SetAnchoredPos(glm::vec2 position);

    void Size(glm::vec2 size, float duration, Ease ease);
    void MoveAnchored(glm::vec2 position, float duration, Ease ease);
    // Visits the positions in order as one sequence.
    void MoveAnchored(const std::vector<SequenceNode<glm::vec2>>& positions);

private:
    Ref<UiRect> _targetTransform;
};

// Animates a camera's field of view.
class TweenCameraHandler final : public TweenAnimationHandler {
public:
    explicit TweenCameraHandler(Camera& camera);

    Tween GetFOVTweener(float targetFOV, float duration, Ease ease) const;
    void TransitFOV(float targetFOV, float duration, Ease ease);

private:
    Ref<Camera> _targetCamera;
};
