/*
 * Shows a change of the bar in two stages: one fill jumps to the new value and the other catches
 * up.
 */
#include "ui/bars/GUIBar.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/tween/Tweens.h"

void GUIBar::FillImmediate(float fill) {
    _fill = fill;
    // Finished first, or its end value would overwrite the new fill.
    _fillTween.Complete();
    _foreground->SetFillAmount(fill);
    _tint->SetFillAmount(fill);
}

void GUIBar::FillAnimated(float fill, float duration, float delay) {
    _fillTween.Complete();
    // From 0.7 to 0.4 the foreground drops and the tint drains after it; from 0.4 to 0.7 the tint
    // jumps ahead and the foreground follows.
    const bool isLoss = fill < _fill;
    (isLoss ? _foreground : _tint)->SetFillAmount(fill);

    Image& animated = isLoss ? *_tint : *_foreground;
    TweenSequence sequence = Tweens::Sequence(*this);
    // A tween to the old value serves as the pause, so _fill may change only after this.
    if (delay > 0)
        sequence.Append(Tweens::To(animated, &Image::FillAmount, &Image::SetFillAmount, _fill, delay));
    sequence.Append(Tweens::To(animated, &Image::FillAmount, &Image::SetFillAmount, fill, duration));
    _fillTween = sequence.SetEase(Ease::Flash);
    _fill = fill;
}

void GUIBar::SetForegroundColor(Color color) const {
    _foreground->SetColor(color);
}

void GUIBar::SetTintColor(Color color) const {
    _tint->SetColor(color);
}

void GUIBar::SetBackgroundColor(Color color) const {
    _background->SetColor(color);
}
