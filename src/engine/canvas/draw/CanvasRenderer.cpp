/*
 * Gathers the canvases' graphics into one painter before a frame is drawn, then has that painter
 * draw after each camera and once more, without a camera, for the overlay.
 */
#include "engine/canvas/draw/CanvasRenderer.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/RenderSystem.h"

CanvasRenderer::CanvasRenderer(RenderSystem& renderer) {
    renderer.OnBeforeDraw.Subscribe(this, &CanvasRenderer::Collect);
    renderer.OnCameraDrawn.Subscribe(this, [this](const Camera& camera) { _painter->Draw(&camera); });
    renderer.OnOverlay.Subscribe(this, [this, &renderer] {
        _painter->Draw(nullptr);
        renderer.CountDrawCalls(_painter->BatchCount());
    });
}

void CanvasRenderer::Collect() {
    // Made at the first collection, which has to come before the two draw events, as both
    // dereference it.
    if (!_painter)
        _painter.emplace();
    _painter->Clear();
    for (const Canvas* canvas : CanvasSystem::BackToFront()) {
        CanvasSystem::VisitGraphics(*canvas, [&](Graphic& graphic, const Appearance& appearance) {
            _painter->Paint(graphic, appearance, canvas->DrawingCamera());
        });
    }
}
