/*
 * Declares the fading operations shared by handlers with an alpha, and the handler for an alpha
 * group. A subclass supplies the tween, the direct setter and the target, and the Transit and
 * Blink functions are built on those.
 */
#pragma once

#include "base/Ref.h"
#include "ui/tween/TweenAnimationHandler.h"

class AlphaGroup;

// What all handlers of something with an alpha can do.
class TweenFader : public TweenAnimationHandler {
public:
    virtual Tween GetTweener(float toAlpha, float duration, Ease ease) const = 0;
    virtual void SetAlpha(float alpha) = 0;

    void Transit(float toAlpha, float duration, Ease ease);
    void Transit(float fromAlpha, float toAlpha, float duration, Ease ease);
    void Transit(const std::vector<SequenceNode<float>>& alphas);
    // There and back.
    void Blink(float fromAlpha, float toAlpha, float durationIn, float durationOut);

protected:
    // Handed to StartSequence when a list of steps is played.
    virtual const Tracked& Target() const = 0;
};

class TweenCanvasFader final : public TweenFader {
public:
    explicit TweenCanvasFader(AlphaGroup& group);

    float DefaultAlpha() const { return _defaultAlpha; }
    Tween GetTweener(float toAlpha, float duration, Ease ease) const override;
    void SetAlpha(float alpha) override;

private:
    const Tracked& Target() const override;

    Ref<AlphaGroup> _targetCanvasGroup;
    // The group's alpha when the handler was made; later fades do not change it.
    float _defaultAlpha;
};
