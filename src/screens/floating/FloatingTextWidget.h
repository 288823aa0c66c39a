/*
 * Declares a widget that can be played again and again, each run replacing the last.
 */
#pragma once

#include "base/Event.h"
#include "engine/canvas/UiComponent.h"
#include "engine/tween/Tween.h"

class AlphaGroup;
class Label;
struct FloatingTextData;

// One text that moves and fades out.
class FloatingTextWidget final : public UiComponent {
public:
    // Raised when the sequence ends. It passes the widget, so one handler can serve many and
    // return each to its pool.
    Event<FloatingTextWidget&> OnComplete;

    void Play(const FloatingTextData& data);

    static constexpr auto Fields(auto field) {
        return std::tuple{field("_CanvasGroup", &FloatingTextWidget::_canvasGroup),
                          field("_Text", &FloatingTextWidget::_text)};
    }

private:
    Ref<AlphaGroup> _canvasGroup;
    Ref<Label> _text;
    TweenSequence _sequence;
};
