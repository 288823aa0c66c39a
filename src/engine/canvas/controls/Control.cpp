#include "engine/canvas/controls/Control.h"

#include "engine/canvas/AlphaGroup.h"

bool Control::IsUsable() const {
    return Interactable && IsActiveAndEnabled() && AlphaGroup::AllowsInteraction(Object());
}

void Control::Modify(Appearance& appearance) const {
    if (!Interactable)
        appearance.Grey = 1;
}
