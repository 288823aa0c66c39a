/*
 * Animates an image's fill, a rectangle's size and position, and a camera's field of view. Each
 * Get function binds a getter and a setter of the target to an end value, and the matching action
 * passes the tween to Start, which ends the handler's previous animation. Lists of positions
 * become a sequence instead.
 */
#include "ui/tween/TweenPropertyHandlers.h"

#include "engine/canvas/UiRect.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/Camera.h"

TweenImageFiller::TweenImageFiller(Image& image) : _targetImage(&image) {}

Tween TweenImageFiller::GetTweener(float toAmount, float duration, Ease ease) const {
    return Tweens::To(*_targetImage, &Image::FillAmount, &Image::SetFillAmount, toAmount, duration)
        .SetEase(ease);
}

void TweenImageFiller::Fill(float toAmount, float duration) {
    Start(GetTweener(toAmount, duration, Ease::Linear));
}

// Puts the image at fromAmount first, because the tween takes only an end value.
void TweenImageFiller::Fill(float fromAmount, float toAmount, float duration) {
    _targetImage->SetFillAmount(fromAmount);
    Fill(toAmount, duration);
}

TweenRectHandler::TweenRectHandler(UiRect& rect) : _targetTransform(&rect) {}

Tween TweenRectHandler::GetSizeTweener(glm::vec2 size, float duration, Ease ease) const {
    return Tweens::To(*_targetTransform, &UiRect::SizeDelta, &UiRect::SetSizeDelta, size, duration)
        .SetEase(ease);
}

Tween TweenRectHandler::GetAnchoredPositionTweener(glm::vec2 position, float duration, Ease ease) const {
    return Tweens::To(*_targetTransform, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, position,
                      duration)
        .SetEase(ease);
}

// Sets the position without stopping a running move, which may then write over it.
void TweenRectHandler::SetAnchoredPos(glm::vec2 position) {
    _targetTransform->SetAnchoredPosition(position);
}

// Size and MoveAnchored share one slot, so starting either ends the other. To run them together,
// combine the tweens from the two Get functions.
void TweenRectHandler::Size(glm::vec2 size, float duration, Ease ease) {
    Start(GetSizeTweener(size, duration, ease));
}

void TweenRectHandler::MoveAnchored(glm::vec2 position, float duration, Ease ease) {
    Start(GetAnchoredPositionTweener(position, duration, ease));
}

// Steps play in list order, each with its own duration and ease. An empty list only stops what ran
// before.
void TweenRectHandler::MoveAnchored(const std::vector<SequenceNode<glm::vec2>>& positions) {
    TweenSequence& sequence = StartSequence(*_targetTransform);
    for (const auto& [position, duration, ease] : positions)
        sequence.Append(GetAnchoredPositionTweener(position, duration, ease));
}

TweenCameraHandler::TweenCameraHandler(Camera& camera) : _targetCamera(&camera) {}

Tween TweenCameraHandler::GetFOVTweener(float targetFOV, float duration, Ease ease) const {
    // FieldOfView is a plain data member with no setter function, so this lambda stands in for
    // one.
    const auto set = [](Camera& camera, float degrees) { camera.FieldOfView = degrees; };
    return Tweens::To(*_targetCamera, &Camera::FieldOfView, set, targetFOV, duration).SetEase(ease);
}

void TweenCameraHandler::TransitFOV(float targetFOV, float duration, Ease ease) {
    Start(GetFOVTweener(targetFOV, duration, ease));
}
