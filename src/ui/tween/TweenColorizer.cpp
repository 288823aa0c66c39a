/*
 * Animates the colour of a renderer or a graphic. The shared part works out a goal colour, with
 * the target's present alpha if alpha is to stay, and hands it to TweenTo; the subclasses only
 * read, paint and tween their own target. Transit and Grayscale start a single tween, Blink a
 * sequence, and each replaces whatever ran before.
 */
#include "ui/tween/TweenColorizer.h"

#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/Renderer.h"

// The whole colour is tweened, towards the red, green and blue that the target has at this call.
// Colour changes made later do not reach the goal.
Tween TweenColorizer::GetTweener(float toAlpha, float duration, Ease ease) const {
    return TweenTo(CurrentColor().WithAlpha(toAlpha), duration).SetEase(ease);
}

Tween TweenColorizer::GetTweener(Color toColor, float duration, Ease ease, bool affectAlpha) const {
    return TweenTo(Goal(toColor, affectAlpha), duration).SetEase(ease);
}

void TweenColorizer::Transit(Color toColor, float duration, Ease ease, bool affectAlpha) {
    Start(GetTweener(toColor, duration, ease, affectAlpha));
}

void TweenColorizer::Transit(Color fromColor, Color toColor, float duration, Ease ease, bool affectAlpha) {
    // The tween is given no start value, so the target itself has to be put at fromColor first.
    SetColor(fromColor, affectAlpha);
    Transit(toColor, duration, ease, affectAlpha);
}

// Both goals are worked out at the call, so without affectAlpha both steps keep the alpha of that
// moment. The blink ends on fromColor.
void TweenColorizer::Blink(Color fromColor, Color toColor, float durationIn, float durationOut, Ease ease,
                           bool affectAlpha) {
    SetColor(fromColor, affectAlpha);
    StartSequence(Target())
        .Append(GetTweener(toColor, durationIn, ease, affectAlpha))
        .Append(GetTweener(fromColor, durationOut, ease, affectAlpha));
}

TweenMaterialColorizer::TweenMaterialColorizer(Renderer& renderer) : _targetMaterial(&renderer) {
    // Set in the body because the member belongs to the base class.
    _defaultColor = renderer.GetColor();
}
const Tracked& TweenMaterialColorizer::Target() const {
    return *_targetMaterial;
}
Color TweenMaterialColorizer::CurrentColor() const {
    return _targetMaterial->GetColor();
}
void TweenMaterialColorizer::Paint(Color color) {
    _targetMaterial->SetColor(color);
}

Tween TweenMaterialColorizer::TweenTo(Color color, float duration) const {
    return Tweens::To(*_targetMaterial, &Renderer::GetColor, &Renderer::SetColor, color, duration);
}

void TweenGraphicColorizer::SetTargetGraphic(Graphic& graphic) {
    _targetGraphic = &graphic;
    // Read again for each new graphic, so the default belongs to the present target and not the
    // first one.
    _defaultColor = graphic.GetColor();
}

void TweenGraphicColorizer::SetAlpha(float alpha) {
    Stop();
    // The base version must be named here; a plain call would come back to this override without
    // end.
    TweenColorizer::SetAlpha(alpha);
}

Tween TweenGraphicColorizer::GetGrayscaleTweener(float toGrayscale, float duration, Ease ease) const {
    return Tweens::To(*_targetGraphic, &Graphic::Grey, &Graphic::SetGrey, toGrayscale, duration)
        .SetEase(ease);
}

// Shares the one animation slot with colour changes, so it ends a running fade. To have both
// together, combine the tweens from the Get functions.
void TweenGraphicColorizer::Grayscale(float toGrayscale, float duration, Ease ease) {
    Start(GetGrayscaleTweener(toGrayscale, duration, ease));
}
const Tracked& TweenGraphicColorizer::Target() const {
    return *_targetGraphic;
}
Color TweenGraphicColorizer::CurrentColor() const {
    return _targetGraphic->GetColor();
}
void TweenGraphicColorizer::Paint(Color color) {
    _targetGraphic->SetColor(color);
}

Tween TweenGraphicColorizer::TweenTo(Color color, float duration) const {
    return Tweens::To(*_targetGraphic, &Graphic::GetColor, &Graphic::SetColor, color, duration);
}
