#pragma once

#include "ui/bars/GUIBar.h"

class GUIValueLabel;
class Label;

// A bar between the badges of two levels, with the experience so far written on it.
class ExpirienceBar final : public GUIBar {
public:
    // The number that the label shows, or is counting to.
    int Expirience() const { return _expirience; }
    // Where flying points of experience head for.
    UiRect& CollectTargetRect() const { return *_levelCurrentRect; }

    void DisplayLevel(int level) const;
    void DisplayLevelMax() const;
    // These two set the label only; the fill is the caller's.
    void DisplayExpirienceImmediate(int exp, int expMax);
    void DisplayExpirienceAnimated(int exp, int expMax, float duration, float delay = 0);

    static constexpr auto Fields(auto field) {
        using S = ExpirienceBar;
        return std::tuple_cat(GUIBar::Fields(field),
                              std::tuple{field("valueLabel", &S::_valueLabel),
                                         field("levelMaxLabel", &S::_levelMaxLabel),
                                         field("levelCurrentRect", &S::_levelCurrentRect),
                                         field("levelCurrentLabel", &S::_levelCurrentLabel),
                                         field("levelNextRect", &S::_levelNextRect),
                                         field("levelNextLabel", &S::_levelNextLabel)});
    }

private:
    void ShowAsMax(bool isMax) const;
    void SetExpirienceMax(int expMax) const;

    Ref<GUIValueLabel> _valueLabel;
    Ref<Label> _levelMaxLabel;
    Ref<UiRect> _levelCurrentRect;
    Ref<Label> _levelCurrentLabel;
    Ref<UiRect> _levelNextRect;
    Ref<Label> _levelNextLabel;
    int _expirience = 0;
};
