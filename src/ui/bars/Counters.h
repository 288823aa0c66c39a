#pragma once

#include "engine/canvas/sprites/Sprite.h"
#include "engine/maths/Color.h"
#include "engine/maths/Curve.h"
#include "engine/scene/Component.h"

class Image;
class Label;

// Labels that count from one whole number to another, in game time. A new count stops the last.

// A number that counts along a curve.
class GUIValueLabel : public Component {
public:
    void SetTextFormat(std::string format) { _textFormat = std::move(format); }
    void DisplayImmediate(int value);
    // Starts after the delay, or in the next frame.
    void DisplayAnimated(int from, int to, float duration, float delay = 0);
    // Stops counting, and keeps what it shows.
    void Break() { _countAnimatioRoutine.Stop(); }

    static constexpr auto Fields(auto field) {
        using S = GUIValueLabel;
        return std::tuple{field("label", &S::_label), field("textFormat", &S::_textFormat),
                          field("curve", &S::_curve)};
    }

private:
    void OnDisable() override { Break(); }

    Routine Count(int from, int to, float duration, float delay);
    void Show(int value) const;

    Ref<Label> _label;
    // With "{0}" for the number; empty for the number alone.
    std::string _textFormat;
    Curve _curve;
    RoutineHandle _countAnimatioRoutine;
};

// An icon beside a label, which can count at an even pace.
class GUIIconedLabel : public Component {
public:
    void SetIconSprite(SpriteRef sprite) const;
    void SetIconColor(Color color) const;
    bool IconEnabled() const;
    void SetIconEnabled(bool enabled) const;

    void SetLabelText(std::string text) const;
    void SetLabelColor(Color color) const;
    bool LabelEnabled() const;
    void SetLabelEnabled(bool enabled) const;

    // Shows `from` at once.
    void AnimateCount(int from, int to, float duration);

    static constexpr auto Fields(auto field) {
        return std::tuple{field("icon", &GUIIconedLabel::_icon), field("label", &GUIIconedLabel::_label)};
    }

private:
    Routine Count(int from, int to, float duration);

    Ref<Image> _icon;
    Ref<Label> _label;
    RoutineHandle _countAnimatioRoutine;
};
