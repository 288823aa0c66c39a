#pragma once

#include "engine/scene/Component.h"

class Label;
class Slider;

// Follows a slider with a formatted text, from its first change on.
class GUISliderLabel : public Component {
public:
    void UpdateText() const;

    static constexpr auto Fields(auto field) {
        using S = GUISliderLabel;
        return std::tuple{field("slider", &S::_slider), field("label", &S::_label),
                          field("format", &S::_format), field("labelFormat", &S::_labelFormat),
                          field("valueFormat", &S::_valueFormat)};
    }

private:
    void OnStart() override;

    Ref<Slider> _slider;
    Ref<Label> _label;
    // Without this the label shows the bare value.
    bool _format = false;
    std::string _labelFormat = "Count: {0}";
    std::string _valueFormat = "#0.#";
};

// Shows a slider's value, rounded, on the label of its own object.
class SliderValueText : public Component {
public:
    void OnSliderValueUpdate(float value) const;

    static constexpr auto Fields(auto field) {
        return std::tuple{field("Slider", &SliderValueText::_slider),
                          field("Round", &SliderValueText::_round)};
    }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Ref<Slider> _slider;
    Ref<Label> _text;
    // Decimal places, from 0 to 28.
    int _round = 0;
};
