#pragma once

#include "engine/canvas/Box.h"
#include "engine/canvas/UiComponent.h"

#include <vector>

// A part of the HUD. Markers keep out of what it draws for as long as it is drawn, so that a pointer or a
// card never hides a bar or a button.
class HudArea : public UiComponent {
public:
    // In pixels, of the areas that are active and not faded out entirely.
    static std::vector<Box> Shown();
    // In pixels, the box round what the graphics on and below the object draw; empty if they draw nothing.
    static Box DrawnArea(const SceneObject& object);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
