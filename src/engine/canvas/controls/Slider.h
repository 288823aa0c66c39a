#pragma once

#include "base/Event.h"
#include "engine/canvas/controls/Control.h"
#include "engine/canvas/pointer/PointerHandlers.h"

class Image;

// A value chosen by pressing or dragging along a level track. The track is the handle's parent.
class Slider : public Control, public IPressHandler, public IDragHandler {
public:
    // Raised whenever the value changes, by the player or by code.
    Event<float> OnValueChanged;

    float Value() const { return _value; }
    // Both keep the value in range, and whole if the slider is for whole numbers.
    void SetValue(float value);
    void SetValueSilently(float value);

    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);

    void OnPointerDown(const PointerEvent& event) override { Follow(event); }
    void OnPointerUp(const PointerEvent&) override {}
    void OnDragMove(const PointerEvent& event) override { Follow(event); }

    static constexpr auto Fields(auto field) {
        using S = Slider;
        return std::tuple_cat(Control::Fields(field),
                              std::tuple{field("Min", &S::_min), field("Max", &S::_max),
                                         field("Value", &S::_value), field("WholeNumbers", &S::_isWhole),
                                         field("Fill", &S::_fill), field("Handle", &S::_handle)});
    }

protected:
    void OnEnable() override { SetValueSilently(_value); }

private:
    void Follow(const PointerEvent& event);

    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _isWhole = false;
    Ref<Image> _fill;
    Ref<UiRect> _handle;
};
