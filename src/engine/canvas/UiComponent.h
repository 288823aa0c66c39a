#pragma once

#include "engine/canvas/UiRect.h"

// A component that needs a rectangle. Its object gets one that fills the parent if the template names none.
class UiComponent : public Component {
public:
    UiRect& Rect() const;

protected:
    void OnCreate() override { Rect(); }

private:
    mutable Ref<UiRect> _rect;
};
