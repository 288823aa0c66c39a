/*
 * Two components that write a slider's value to a label when the slider changes. GUISliderLabel
 * puts the value through its formats or shows it bare, while SliderValueText rounds it and trims
 * the zeros at its end. Both subscribe in OnStart, and only if slider and label are there;
 * SliderValueText also writes its text at once.
 */
#include "ui/widgets/SliderLabels.h"

#include "base/Decimal.h"
#include "base/Format.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/scene/SceneObject.h"

void GUISliderLabel::UpdateText() const {
    const float value = _slider->Value();
    _label->SetText(_format ? Format(_labelFormat, FormatArgument(value).ToString(_valueFormat))
                            : ToText(value));
}

void GUISliderLabel::OnStart() {
    if (_slider && _label)
        _slider->OnValueChanged.Subscribe(this, &GUISliderLabel::UpdateText);
}

void SliderValueText::OnSliderValueUpdate(float value) const {
    std::string text = Decimal(value).Round(_round).ToString();
    // Only a fraction is trimmed, so 10 keeps its zero. 2.50 becomes 2.5, while 3.00 is first cut
    // to "3." and then loses the point too.
    if (text.find('.') != text.npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    _text->SetText(std::move(text));
}

void SliderValueText::OnCreate() {
    _text = Object().GetComponent<Label>();
}

void SliderValueText::OnStart() {
    if (!_text || !_slider)
        return;
    _slider->OnValueChanged.Subscribe(this, &SliderValueText::OnSliderValueUpdate);
    OnSliderValueUpdate(_slider->Value());
}

void SliderValueText::OnDestroy() {
    if (_slider)
        _slider->OnValueChanged.Clear();
}
