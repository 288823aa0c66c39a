/*
 * Decides whether a control answers the pointer, and how it looks: an interactable choice is
 * faded, and a control switched off turns grey unless it is a choice.
 */
#include "engine/canvas/controls/Control.h"

#include "engine/canvas/AlphaGroup.h"

namespace {

constexpr float UnchosenAlpha = 0.5f;

} // namespace

bool Control::IsUsable() const {
    return Interactable && IsActiveAndEnabled() && AlphaGroup::AllowsInteraction(Object());
}

void Control::Modify(Appearance& appearance) const {
    if (Choice && Interactable)
        appearance.Alpha *= UnchosenAlpha;
    else if (!Interactable && !Choice)
        appearance.Grey = 1;
}
