#pragma once

#include "engine/EngineSystem.h"
#include "engine/canvas/Appearance.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/pointer/PointerDispatcher.h"

#include <functional>

class Graphic;

// Keeps the canvases fitted to the screen, sends pointer events and settles layouts. A frame in which nothing
// is pressed or changed costs next to nothing, and none of it needs a window.
class CanvasSystem : public EngineSystem {
public:
    using GraphicVisitor = std::function<void(Graphic&, const Appearance&)>;

    // The enabled canvases that have a sort order: those of cameras by camera depth, then the overlays.
    static std::vector<const Canvas*> BackToFront();
    // The enabled graphics of a canvas, in drawing order.
    static void VisitGraphics(const Canvas& canvas, const GraphicVisitor& visit);

    void DispatchInput() override;
    void LayOut() override;

private:
    friend class Canvas;
    friend class UiRect;

    static void Add(Canvas& canvas);
    static void Remove(Canvas& canvas);
    static void QueueLayout(UiRect& rect);

    PointerDispatcher _pointer;
};
