#pragma once

#include "engine/maths/Color.h"
#include "ui/tween/TweenFader.h"

class Graphic;
class Renderer;

// What all handlers of something with a colour can do. Without `affectAlpha` the alpha stays as it is.
class TweenColorizer : public TweenFader {
public:
    using TweenFader::Blink;
    using TweenFader::Transit;

    // As the target was when the handler got it.
    Color DefaultColor() const { return _defaultColor; }
    float DefaultAlpha() const { return _defaultColor.a; }

    Tween GetTweener(float toAlpha, float duration, Ease ease) const final;
    Tween GetTweener(Color toColor, float duration, Ease ease, bool affectAlpha) const;
    void SetAlpha(float alpha) override { Paint(CurrentColor().WithAlpha(alpha)); }
    void SetColor(Color color, bool affectAlpha) { Paint(Goal(color, affectAlpha)); }

    void Transit(Color toColor, float duration, Ease ease, bool affectAlpha);
    void Transit(Color fromColor, Color toColor, float duration, Ease ease, bool affectAlpha);
    void Blink(Color fromColor, Color toColor, float durationIn, float durationOut, Ease ease,
               bool affectAlpha);

protected:
    virtual Color CurrentColor() const = 0;
    virtual void Paint(Color color) = 0;
    virtual Tween TweenTo(Color color, float duration) const = 0;

    Color _defaultColor;

private:
    Color Goal(Color color, bool affectAlpha) const {
        return affectAlpha ? color : color.WithAlpha(CurrentColor().a);
    }
};

// Colours a renderer, each of which has a material of its own.
class TweenMaterialColorizer final : public TweenColorizer {
public:
    explicit TweenMaterialColorizer(Renderer& renderer);

private:
    const Tracked& Target() const override;
    Color CurrentColor() const override;
    void Paint(Color color) override;
    Tween TweenTo(Color color, float duration) const override;

    Ref<Renderer> _targetMaterial;
};

class TweenGraphicColorizer final : public TweenColorizer {
public:
    // The name by which a graphic's grey level is known to materials.
    static constexpr std::string_view GrayscalePropertyName = "_EffectAmount";

    explicit TweenGraphicColorizer(Graphic& graphic) { SetTargetGraphic(graphic); }

    const Ref<Graphic>& TargetGraphic() const { return _targetGraphic; }
    void SetTargetGraphic(Graphic& graphic);

    // Unlike the other handlers' setters, this stops what is running.
    void SetAlpha(float alpha) override;

    Tween GetGrayscaleTweener(float toGrayscale, float duration, Ease ease) const;
    void Grayscale(float toGrayscale, float duration, Ease ease);

private:
    const Tracked& Target() const override;
    Color CurrentColor() const override;
    void Paint(Color color) override;
    Tween TweenTo(Color color, float duration) const override;

    Ref<Graphic> _targetGraphic;
};
