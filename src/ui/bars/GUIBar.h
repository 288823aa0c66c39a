#pragma once

#include "base/Event.h"
#include "engine/canvas/UiComponent.h"
#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/maths/Color.h"
#include "engine/tween/Tween.h"

class Image;

// A bar of three images. On a loss the foreground drops at once and the tint drains after it; on a
// gain the tint jumps ahead and the foreground fills up to it. Fills are fractions from 0 to 1.
class GUIBar : public UiComponent, public IClickHandler {
public:
    Event<GUIBar&> onClick;

    // Both first bring a running animation to its end.
    virtual void FillImmediate(float fill);
    virtual void FillAnimated(float fill, float duration, float delay = 0);
    // The fill that was last asked for.
    float Fill() const { return _fill; }

    void SetForegroundColor(Color color) const;
    void SetTintColor(Color color) const;
    void SetBackgroundColor(Color color) const;

    void OnPointerClick(const PointerEvent&) override { onClick.Raise(*this); }

    static constexpr auto Fields(auto field) {
        return std::tuple{field("background", &GUIBar::_background), field("tint", &GUIBar::_tint),
                          field("foreground", &GUIBar::_foreground)};
    }

private:
    Ref<Image> _background;
    Ref<Image> _tint;
    Ref<Image> _foreground;
    Tween _fillTween;
    float _fill = 0;
};
