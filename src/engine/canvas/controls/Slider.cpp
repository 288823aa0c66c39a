/*
 * Keeps a value in its range and shows it on the fill and handle. The pointer goes through
 * SetValue, which raises the event only if the stored value has changed.
 */
#include "engine/canvas/controls/Slider.h"

#include "base/Rounding.h"
#include "engine/canvas/graphics/Image.h"

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    if (_value != before)
        OnValueChanged.Raise(_value);
}

void Slider::SetValueSilently(float value) {
    _value = std::max(_min, std::min(_isWhole ? RoundHalfEven(value) : value, _max));
    // An empty range shows as 0 instead of dividing by zero.
    const float share = _max > _min ? (_value - _min) / (_max - _min) : 0;
    if (_fill)
        _fill->SetFillAmount(share);
    if (_handle)
        _handle->SetAnchors(Anchors::At({share, 0.5f}));
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value);
}

void Slider::Follow(const PointerEvent& event) {
    const UiRect& track = _handle ? UiRect::Of(*_handle->Object().Parent()) : Rect();
    const Box area = track.Area();
    // A pointer beyond the track gives a value out of range, which SetValue clamps.
    if (IsUsable() && area.Width() > 0)
        SetValue(glm::mix(_min, _max, (track.ScreenToLocal(event.Position).x - area.Min.x) / area.Width()));
}
