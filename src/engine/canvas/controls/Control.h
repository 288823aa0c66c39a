#pragma once

#include "engine/canvas/Appearance.h"
#include "engine/canvas/UiComponent.h"

// What buttons and sliders share: they can be switched off, and are then drawn in grey.
class Control : public UiComponent, public IAppearanceModifier {
public:
    bool Interactable = true;
    // It is one of a few choices, of which the one in use is switched off. That one is drawn as chosen, in
    // full colour, and the others faded.
    bool Choice = false;

    // Whether it answers the pointer, which an alpha group above it may forbid too.
    bool IsUsable() const;

    void Modify(Appearance& appearance) const override;

    static constexpr auto Fields(auto field) {
        return std::tuple{field("Interactable", &Control::Interactable), field("Choice", &Control::Choice)};
    }
};
