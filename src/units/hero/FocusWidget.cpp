/*
 * Changes the ring's colour, size and position, either at once or over the fade duration. Each of
 * the three has its own animation handle, and a setter stops the old animation before it acts, so
 * the latest call wins without disturbing the other two.
 */
#include "units/hero/FocusWidget.h"

#include "engine/render/effects/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"

void FocusWidget::SetColorImmediate(Color color) {
    _colorTween.Kill();
    _renderer->SetColor(color);
}

void FocusWidget::SetColorAnimated(Color color) {
    _colorTween.Kill();
    _colorTween =
        Tweens::To<Renderer>(*_renderer, &Renderer::GetColor, &Renderer::SetColor, color, _fadeDuration);
}

void FocusWidget::SetRadiusImmediate(float radius) {
    _scaleTween.Kill();
    Object().SetLocalScale(glm::vec3(radius));
}

void FocusWidget::SetRadiusAnimated(float radius) {
    _scaleTween.Kill();
    _scaleTween = Tweens::Scale(Object(), radius, _fadeDuration);
}

void FocusWidget::SetPositionImmediate(glm::vec3 position) {
    _positionRoutine.Stop();
    Object().SetPosition(position);
}

void FocusWidget::SetPositionAnimated(SceneObject& target) {
    _positionRoutine.Stop();
    _positionRoutine = StartRoutine(MoveTo(&target));
}

Routine FocusWidget::MoveTo(Ref<SceneObject> target) {
    const glm::vec3 start = Object().Position();
    for (float elapsed = 0; elapsed < _fadeDuration && target;) {
        elapsed += Time::DeltaTime();
        const float share = _moveCurve.Evaluate(Clamp01(elapsed / _fadeDuration));
        // Mixes from the fixed start to where the target is now, so the ring also arrives at a
        // moving target.
        Object().SetPosition(glm::mix(start, target->Position(), share));
        co_await NextFrame();
    }
    // Lands exactly on the target whatever the curve ends at, and at once if the duration is 0. A
    // target destroyed on the way leaves the ring where it got to.
    if (target)
        Object().SetPosition(target->Position());
}
