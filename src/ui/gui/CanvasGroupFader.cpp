/*
 * SetActive only sets the target alpha, and OnFrame then moves the current alpha towards it. The
 * virtual methods are the points where a subclass can replace what is faded and what is switched
 * on or off.
 */
#include "ui/gui/CanvasGroupFader.h"

#include "engine/canvas/AlphaGroup.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

void CanvasGroupFader::SetActive(bool active) {
    _targetAlpha = active ? 1 : 0;
    if (active && !Object().IsActive()) {
        // Set before the activation, so that the object does not appear with the alpha it had
        // last.
        SetCurrentAlpha(0);
        SetPopupBackgroundState(true);
    }
}

void CanvasGroupFader::SetActiveNow(bool active) {
    _targetAlpha = active ? 1 : 0;
    SetCurrentAlpha(_targetAlpha);
}

void CanvasGroupFader::SetPopupBackgroundState(bool active) {
    Object().SetActive(active);
}

float CanvasGroupFader::CurrentAlpha() const {
    return Group().Alpha();
}

void CanvasGroupFader::SetCurrentAlpha(float alpha) {
    Group().SetAlpha(alpha);
}

void CanvasGroupFader::OnFrame() {
    if (CurrentAlpha() == 0 && _targetAlpha == 0)
        SetPopupBackgroundState(false);
    const float seconds = _useUnscaledDeltaTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // With a _smoothTime of 2, a frame of 0.1 seconds moves the alpha by 0.05. A time of 0 or less
    // gives a step of 1, which is a whole fade in one frame.
    SetCurrentAlpha(MoveTowards(CurrentAlpha(), _targetAlpha, _smoothTime > 0 ? seconds / _smoothTime : 1));
}

AlphaGroup& CanvasGroupFader::Group() const {
    return _canvasGroup ? *_canvasGroup : Object().GetOrAddComponent<AlphaGroup>();
}
