#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/maths/Color.h"

class CanvasGroupFader;

// What the screen manager builds its canvases and its background from when it has no templates for them.

struct CanvasSetup {
    CanvasMode RenderMode = CanvasMode::Overlay;
    int SortOrder = 100;
    glm::vec2 ReferenceResolution{1920, 1080};
    float MatchWidthOrHeight = 1;
    glm::vec2 MinimumSize{0}; // see CanvasScaler

    static constexpr auto Fields(auto field) {
        using S = CanvasSetup;
        return std::tuple{field("RenderMode", &S::RenderMode), field("SortOrder", &S::SortOrder),
                          field("ReferenceResolution", &S::ReferenceResolution),
                          field("MatchWidthOrHeight", &S::MatchWidthOrHeight),
                          field("MinimumSize", &S::MinimumSize)};
    }
};

struct PopUpBackgroundSetup {
    ::Color Color{0, 0, 0, 0.8f};

    static constexpr auto Fields(auto field) {
        return std::tuple{field("Color", &PopUpBackgroundSetup::Color)};
    }
};

namespace CanvasBuilder {
Canvas& CreateCanvas(const CanvasSetup& setup);
}

namespace PopUpBackgroundBuilder {
// It fills its parent and stops the pointer.
CanvasGroupFader& MakePopUpBackground(const PopUpBackgroundSetup& setup);
} // namespace PopUpBackgroundBuilder
