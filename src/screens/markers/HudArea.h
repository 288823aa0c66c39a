#pragma once

#include "engine/canvas/Box.h"
#include "engine/canvas/GraphicsBounds.h"
#include "engine/canvas/UiComponent.h"

#include <optional>
#include <vector>

class AlphaGroup;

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

private:
    // In pixels, the box round what the graphics on and below it draw; empty if they draw nothing.
    Box DrawnArea();
    float Alpha();

    // What the graphics on and below it draw, as when sparks fly to a bar.
    std::optional<GraphicsBounds> _drawn;
    // The alpha groups over it, gathered again whenever anything in the tree that it lies in has changed.
    std::vector<Ref<AlphaGroup>> _groups;
    const SceneObject* _groupsRoot = nullptr;
    uint32_t _groupsAt = 0;
};
