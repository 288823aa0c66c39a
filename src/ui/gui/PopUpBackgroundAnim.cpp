/*
 * Turns the fader's alpha into the strength of a blur on the root canvas's camera. OnStart finds
 * or adds the effect and leaves it off; without one, only the alpha is kept.
 */
#include "ui/gui/PopUpBackgroundAnim.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

void PopUpBackgroundAnim::SetPopupBackgroundState(bool active) {
    CanvasGroupFader::SetPopupBackgroundState(active);
    if (_blur)
        _blur->SetEnabled(active);
}

void PopUpBackgroundAnim::SetCurrentAlpha(float alpha) {
    _currentValue = alpha;
    if (!_blur)
        return;
    // With a _blurCoeff of 4, alpha 0.5 gives one iteration of size 4, and alpha 1 gives two of
    // size 4.
    const bool isStrong = alpha > 0.5f;
    _blur->Iterations = isStrong ? 2 : 1;
    _blur->Size = (isStrong ? 1.0f : 2.0f) * alpha * _blurCoeff;
}

void PopUpBackgroundAnim::OnStart() {
    Canvas* canvas = Object().GetComponentInParent<Canvas>();
    if (!canvas || !canvas->RootCanvas().WorldCamera)
        return;
    _blur = &canvas->RootCanvas().WorldCamera->Object().GetOrAddComponent<BlurEffect>();
    _blur->SetEnabled(false);
}
