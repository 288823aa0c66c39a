#pragma once

#include "engine/canvas/Box.h"
#include "engine/canvas/UiComponent.h"

#include <vector>

// A part of the HUD. Markers keep out of what it draws for as long as it is drawn, so that a pointer or a
// card never hides a bar or a button.
class HudArea : public UiComponent {
public:
    // Puts in `shown`, in pixels, the areas of those that are active and not faded out entirely. The vector
    // keeps its room from one call to the next.
    static void ListShown(std::vector<Box>& shown);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
