/*
 * Writes levels and experience onto the bar's labels and switches between its normal and maximum
 * looks. The last value shown is remembered, so the next animated change can count on from it.
 */
#include "screens/experience/ExpirienceBar.h"

#include "engine/canvas/graphics/Label.h"
#include "ui/bars/Counters.h"

void ExpirienceBar::DisplayLevel(int level) const {
    ShowAsMax(false);
    // At level 4 the badges read 4 and 5.
    _levelCurrentLabel->SetText(std::to_string(level));
    _levelNextLabel->SetText(std::to_string(level + 1));
}

void ExpirienceBar::DisplayLevelMax() const {
    ShowAsMax(true);
}

void ExpirienceBar::DisplayExpirienceImmediate(int exp, int expMax) {
    SetExpirienceMax(expMax);
    _valueLabel->DisplayImmediate(exp);
    _expirience = exp;
}

void ExpirienceBar::DisplayExpirienceAnimated(int exp, int expMax, float duration, float delay) {
    SetExpirienceMax(expMax);
    // Counts from the old value, so _expirience may be overwritten only afterwards.
    _valueLabel->DisplayAnimated(_expirience, exp, duration, delay);
    _expirience = exp;
}

void ExpirienceBar::ShowAsMax(bool isMax) const {
    _levelMaxLabel->Object().SetActive(isMax);
    _valueLabel->Object().SetActive(!isMax);
    _levelCurrentRect->Object().SetActive(!isMax);
    _levelNextRect->Object().SetActive(!isMax);
}

void ExpirienceBar::SetExpirienceMax(int expMax) const {
    // The {0} stays in the format for the counting value: 40 of 100 reads "40 / 100".
    _valueLabel->SetTextFormat("{0} / " + std::to_string(expMax));
}
