#pragma once

#include "base/Tracked.h"
#include "engine/EngineSystem.h"
#include "engine/canvas/draw/CanvasPainter.h"

#include <optional>

class RenderSystem;

// Draws the canvases in each frame that the renderer draws. With no window it never does anything.
class CanvasRenderer : public EngineSystem, public Tracked {
public:
    explicit CanvasRenderer(RenderSystem& renderer);

private:
    void Collect();

    std::optional<CanvasPainter> _painter;
};
