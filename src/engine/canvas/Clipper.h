#pragma once

#include "engine/canvas/Appearance.h"
#include "engine/canvas/UiComponent.h"

// What lies below this object is neither drawn nor hit outside its rectangle.
class Clipper : public UiComponent, public IAppearanceModifier {
public:
    void Modify(Appearance& appearance) const override {
        const Box area = Rect().ScreenArea();
        appearance.Clip = appearance.Clip ? appearance.Clip->Intersection(area) : area;
    }
};
