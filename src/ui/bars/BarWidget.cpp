/*
 * Drives a bar's two fills: the first jumps to the value, the second follows by tween or jumps
 * along.
 */
#include "ui/bars/BarWidget.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/maths/Maths.h"
#include "engine/tween/Tweens.h"

void BarWidget::Display(float value, bool lerp) {
    // Repeating the current value leaves a running tween alone.
    if (value == CurrentVal())
        return;
    const float fill = Clamp01(value);
    _fillImage->SetFillAmount(fill);
    // Otherwise the old tween would go on writing to the second fill.
    _lerpTweener.Kill();
    if (lerp)
        _lerpTweener =
            Tweens::To(*_fillLerpedImage, &Image::FillAmount, &Image::SetFillAmount, fill, _lerpTime);
    else
        _fillLerpedImage->SetFillAmount(fill);
}

float BarWidget::CurrentVal() const {
    return _fillImage->FillAmount();
}

void BarWidget::SetProgressBarColor(Color color) const {
    _fillImage->SetColor(color);
    // A third of the way to white: a channel of 0.4 becomes about 0.6.
    _fillLerpedImage->SetColor(Lerp(color, Color::White, 0.33f));
}
