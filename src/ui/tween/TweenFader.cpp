/*
 * Fades an alpha value once, through a list of steps, or there and back. TweenFader builds these
 * from GetTweener, SetAlpha and Target, which TweenCanvasFader supplies for an alpha group.
 */
#include "ui/tween/TweenFader.h"

#include "engine/canvas/AlphaGroup.h"

void TweenFader::Transit(float toAlpha, float duration, Ease ease) {
    Start(GetTweener(toAlpha, duration, ease));
}

void TweenFader::Transit(float fromAlpha, float toAlpha, float duration, Ease ease) {
    // Set at once, since the tween takes only an end value.
    SetAlpha(fromAlpha);
    Transit(toAlpha, duration, ease);
}

void TweenFader::Transit(const std::vector<SequenceNode<float>>& alphas) {
    // A reference to the stored sequence, so the steps are added to the one that Stop later ends.
    // An empty list still stops the previous animation.
    TweenSequence& sequence = StartSequence(Target());
    for (const auto& [alpha, duration, ease] : alphas)
        sequence.Append(GetTweener(alpha, duration, ease));
}

// The second step returns to fromAlpha, so the fade can loop without a jump.
void TweenFader::Blink(float fromAlpha, float toAlpha, float durationIn, float durationOut) {
    SetAlpha(fromAlpha);
    Transit({{toAlpha, durationIn, Ease::Flash}, {fromAlpha, durationOut, Ease::Flash}});
}

TweenCanvasFader::TweenCanvasFader(AlphaGroup& group)
    : _targetCanvasGroup(&group), _defaultAlpha(group.Alpha()) {}

Tween TweenCanvasFader::GetTweener(float toAlpha, float duration, Ease ease) const {
    return Tweens::To(*_targetCanvasGroup, &AlphaGroup::Alpha, &AlphaGroup::SetAlpha, toAlpha, duration)
        .SetEase(ease);
}

void TweenCanvasFader::SetAlpha(float alpha) {
    _targetCanvasGroup->SetAlpha(alpha);
}

const Tracked& TweenCanvasFader::Target() const {
    return *_targetCanvasGroup;
}
