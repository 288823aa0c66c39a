/*
 * Moves, turns and scales a scene object. Get functions build a tween towards an end value, and
 * the action functions hand it to Start or append it to a sequence, so a move, a turn and a scale
 * started one after another replace each other. Turns by an angle pass through TurnBy, and height
 * changes through AtHeight; both read the object's present state when called. The scale found at
 * construction is kept for Reset.
 */
#include "ui/tween/TweenTransformer.h"

#include "engine/scene/SceneObject.h"

namespace {

constexpr float FullCircle = 360;

} // namespace

TweenTransformer::TweenTransformer(SceneObject& object)
    : _targetTransform(&object), _originalScale(object.LocalScale()) {}

// One number is spread over all three axes, for an even scale.
Tween TweenTransformer::GetScaleTweener(float toSize, float duration, Ease ease) const {
    return GetScaleTweener(glm::vec3(toSize), duration, ease);
}

Tween TweenTransformer::GetScaleTweener(glm::vec3 toScale, float duration, Ease ease) const {
    return Tweens::Scale(*_targetTransform, toScale, duration).SetEase(ease);
}

// The angles are a final local rotation, not an amount to turn by as in the X and Y versions.
Tween TweenTransformer::GetEulerTweener(glm::vec3 targetEuler, float duration, Ease ease) const {
    return Tweens::RotateLocal(*_targetTransform, targetEuler, duration).SetEase(ease);
}

Tween TweenTransformer::GetXEulerTweener(float degrees, bool clockwise, float duration, Ease ease) const {
    return TurnBy(Axis::Right, degrees, clockwise, duration, ease);
}

Tween TweenTransformer::GetYEulerTweener(float degrees, bool clockwise, float duration, Ease ease) const {
    return TurnBy(Axis::Up, degrees, clockwise, duration, ease);
}

Tween TweenTransformer::GetLocalPositionTweener(glm::vec3 toPosition, float duration, Ease ease) const {
    return Tweens::MoveLocal(*_targetTransform, toPosition, duration).SetEase(ease);
}

Tween TweenTransformer::GetWorldPositionTweener(glm::vec3 toPosition, float duration, Ease ease) const {
    return Tweens::Move(*_targetTransform, toPosition, duration).SetEase(ease);
}

// Does not stop a running scale, which may then write over the value; Reset stops it first.
void TweenTransformer::SetScale(glm::vec3 scale) {
    _targetTransform->SetLocalScale(scale);
}

void TweenTransformer::SetLocalPosition(glm::vec3 localPosition) {
    _targetTransform->SetLocalPosition(localPosition);
}

// Only the scale goes back. Position and rotation stay where the stopped animation left them.
void TweenTransformer::Reset() {
    Stop();
    SetScale(_originalScale);
}

void TweenTransformer::Move(glm::vec3 toPosition, float duration, Ease ease) {
    Start(GetWorldPositionTweener(toPosition, duration, ease));
}

// Positions are in world space here, and in the parent's space in MoveLocal.
void TweenTransformer::Move(const std::vector<SequenceNode<glm::vec3>>& positions) {
    TweenSequence& sequence = StartSequence(*_targetTransform);
    for (const auto& [position, duration, ease] : positions)
        sequence.Append(GetWorldPositionTweener(position, duration, ease));
}

void TweenTransformer::MoveLocal(glm::vec3 toPosition, float duration, Ease ease) {
    Start(GetLocalPositionTweener(toPosition, duration, ease));
}

// Only the height changes: the x and z of this moment become part of the goal. A sideways move
// still running is therefore cut short where it is.
void TweenTransformer::MoveLocal(float toHeight, float duration, Ease ease) {
    MoveLocal(AtHeight(toHeight), duration, ease);
}

void TweenTransformer::MoveLocal(const std::vector<SequenceNode<glm::vec3>>& positions) {
    TweenSequence& sequence = StartSequence(*_targetTransform);
    for (const auto& [position, duration, ease] : positions)
        sequence.Append(GetLocalPositionTweener(position, duration, ease));
}

// Half the duration goes each way: 2 seconds means 1 to toHeight and 1 back. It ends at the height
// it began with, so EnableLoop called afterwards repeats it without a jump.
void TweenTransformer::FloatLocalPosition(float formHeight, float toHeight, float duration) {
    SetLocalPosition(AtHeight(formHeight));
    MoveLocal({{AtHeight(toHeight), duration / 2, Ease::InOutSine},
               {AtHeight(formHeight), duration / 2, Ease::InOutSine}});
}

void TweenTransformer::Rotate(glm::vec3 targetEuler, float duration, Ease ease) {
    Start(GetEulerTweener(targetEuler, duration, ease));
}

void TweenTransformer::RotateVertical(float degrees, bool clockwise, float duration, Ease ease) {
    Start(GetYEulerTweener(degrees, clockwise, duration, ease));
}

// The goal is the same orientation as the start, so this relies on TurnBy choosing a full turn.
void TweenTransformer::RotateVerticalCircle(bool clockwise, float duration, Ease ease) {
    RotateVertical(FullCircle, clockwise, duration, ease);
}

// Turns about the Right axis, where RotateVertical turns about Up.
void TweenTransformer::RotateWheel(float degrees, bool clockwise, float duration, Ease ease) {
    Start(GetXEulerTweener(degrees, clockwise, duration, ease));
}

void TweenTransformer::RotateWheelCircle(bool clockwise, float duration, Ease ease) {
    RotateWheel(FullCircle, clockwise, duration, ease);
}

void TweenTransformer::Scale(float toSize, float duration, Ease ease) {
    Scale(glm::vec3(toSize), duration, ease);
}

void TweenTransformer::Scale(float fromSize, float toSize, float duration, Ease ease) {
    Scale(glm::vec3(fromSize), glm::vec3(toSize), duration, ease);
}

void TweenTransformer::Scale(glm::vec3 toScale, float duration, Ease ease) {
    Start(GetScaleTweener(toScale, duration, ease));
}

void TweenTransformer::Scale(glm::vec3 fromScale, glm::vec3 toScale, float duration, Ease ease) {
    // Set before the tween is made, since the tween takes only an end value.
    SetScale(fromScale);
    Scale(toScale, duration, ease);
}

// Each size applies evenly to the three axes. An empty list only stops the previous animation.
void TweenTransformer::Scale(const std::vector<SequenceNode<float>>& scales) {
    TweenSequence& sequence = StartSequence(*_targetTransform);
    for (const auto& [size, duration, ease] : scales)
        sequence.Append(GetScaleTweener(size, duration, ease));
}

// Goes to toScale and back to fromScale, taking durationIn + durationOut in all.
void TweenTransformer::ScaleInOut(float fromScale, float toScale, float durationIn, float durationOut) {
    SetScale(fromScale);
    Scale({{toScale, durationIn, Ease::Flash}, {fromScale, durationOut, Ease::Flash}});
}

// Adds the angle to the local rotation that the object has at this call. From 30 degrees, a turn
// of 90 aims at 120 clockwise and at -60 otherwise. The goal is then fixed, so two such tweens
// made together for a sequence both count from the same start and do not add up.
Tween TweenTransformer::TurnBy(glm::vec3 axis, float degrees, bool clockwise, float duration,
                               Ease ease) const {
    const glm::vec3 angles =
        ToEuler(_targetTransform->LocalRotation()) + axis * (clockwise ? degrees : -degrees);
    // The shortest way round a full circle is to stand still.
    const Tweens::Turn turn = std::abs(degrees) >= FullCircle ? Tweens::Turn::Full : Tweens::Turn::Shortest;
    return Tweens::RotateLocal(*_targetTransform, angles, duration, turn).SetEase(ease);
}

// Height is the local y; x and z are copied from the object's present local position.
glm::vec3 TweenTransformer::AtHeight(float height) const {
    const glm::vec3 position = _targetTransform->LocalPosition();
    return {position.x, height, position.z};
}
