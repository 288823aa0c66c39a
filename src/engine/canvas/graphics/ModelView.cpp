/*
 * Draws a model into a texture of its own and then paints that texture over the rectangle.
 */
#include "engine/canvas/graphics/ModelView.h"

#include "engine/canvas/draw/CanvasPainter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/RenderTarget.h"

namespace {

constexpr int Samples = 4;
constexpr int LargestSide = 2048;

} // namespace

// Both are defined here because destroying the target needs the complete RenderTarget, which the
// header only declares.
ModelView::ModelView() = default;
ModelView::~ModelView() = default;

void ModelView::Draw(CanvasPainter& painter) {
    if (!Model || !Model->IsActiveInHierarchy())
        return;
    // Sized by the rectangle on screen, with at least one pixel a side; the target is replaced
    // only when this size changes.
    const glm::ivec2 pixels = glm::clamp(glm::ivec2(glm::round(Rect().ScreenArea().Size())), 1, LargestSide);
    if (!_target || _target->Size() != pixels)
        _target = std::make_unique<RenderTarget>(pixels, Samples);
    RenderSystem::Instance().DrawPortrait(*Model, *_target, {Centre, Height, Yaw, Pitch});
    painter.UseTexture(_target->Picture());
    painter.Add({Rect().Area(), Box::Unit()});
}
