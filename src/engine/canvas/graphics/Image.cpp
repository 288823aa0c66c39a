/*
 * Turns an image's rectangle into patches for the painter. Drawing settles the area first, then
 * the sprite or plain colour, and then adds one patch or up to nine slices. Each of these passes
 * through the same filling step, which cuts it to the shown amount before it is added.
 */
#include "engine/canvas/graphics/Image.h"

#include "engine/canvas/draw/CanvasPainter.h"

#include <numbers>

namespace {

// Where the slices of a box begin and end, on both axes at once.
std::array<glm::vec2, 4> SliceLines(const Box& box, const Insets& border, float scale) {
    // Yields the two outer edges and the two border lines between them, from the lower left to the
    // upper right.
    return {box.Min, box.Min + glm::vec2(border.Left, border.Bottom) * scale,
            box.Max - glm::vec2(border.Right, border.Top) * scale, box.Max};
}

Box SliceAt(const std::array<glm::vec2, 4>& lines, int column, int row) {
    return {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
}

} // namespace

void Image::SetSprite(SpriteRef sprite) {
    // The sprite's size is the content size, so only a real change disturbs the layout.
    if (std::exchange(_sprite, sprite) != sprite)
        Rect().InvalidateLayout();
}

float Image::ContentWidth() const {
    return _sprite ? _sprite->Size().x : 0;
}

float Image::ContentHeight(float) const {
    return _sprite ? _sprite->Size().y : 0;
}

void Image::Draw(CanvasPainter& painter) {
    const Box area = DrawnArea();
    if (_fillAmount <= 0 || area.IsEmpty())
        return;
    if (_sprite && _sprite->Border() != Insets{}) {
        DrawSlices(painter, area);
        return;
    }

    if (_sprite) {
        const glm::vec2 stretch = area.Size() / _sprite->Size();
        // The larger stretch stands for both axes when the picture is distorted.
        painter.UseSprite(_sprite, std::max(stretch.x, stretch.y));
    } else {
        painter.UsePlainColor();
    }
    DrawFilledPart(painter, {area, Box::Unit()}, area);
}

Box Image::DrawnArea() const {
    const Box area = Rect().Area();
    if (!KeepAspect || !_sprite)
        return area;
    const glm::vec2 stretch = area.Size() / _sprite->Size();
    // The smaller stretch makes the whole sprite fit: 100 by 50 in an area of 200 by 200 can
    // stretch by 2 or 4, so it becomes 200 by 100, centred.
    const glm::vec2 size = _sprite->Size() * std::min(stretch.x, stretch.y);
    return Box::FromCorner(area.Center() - size / 2.f, size);
}

void Image::DrawSlices(CanvasPainter& painter, const Box& area) const {
    const Insets& border = _sprite->Border();
    const glm::vec2 room = area.Size() / border.Total();
    // Borders of 20 on either side need 40; in an area 30 wide they are scaled to 0.75 at most.
    // One scale serves both axes, so corners keep their shape.
    const float scale = std::min({BorderScale, room.x, room.y});
    painter.UseSprite(_sprite, scale);

    const auto targets = SliceLines(area, border, scale);
    // The source lines are measured in the sprite's own units at scale 1, then divided by its size
    // to run from 0 to 1.
    auto sources = SliceLines({{0, 0}, _sprite->Size()}, border, 1);
    for (glm::vec2& line : sources)
        line /= _sprite->Size();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // When the borders have shrunk until they meet, the middle slices have no room and are
            // skipped.
            if (const Box slice = SliceAt(targets, column, row); !slice.IsEmpty())
                DrawFilledPart(painter, {slice, SliceAt(sources, column, row)}, area);
        }
    }
}

// The cuts are placed by the area of the whole image, not by the patch, so the filling edge runs
// straight through all slices.
void Image::DrawFilledPart(CanvasPainter& painter, Patch patch, const Box& area) const {
    if (_fillAmount >= 1) {
        painter.Add(patch);
        return;
    }

    if (Fill == FillDirection::Clockwise || Fill == FillDirection::Anticlockwise) {
        // A sector of more than half a turn is not convex, so the two halves are drawn apart.
        const float side = Fill == FillDirection::Clockwise ? 1 : -1;
        const float angle = _fillAmount * 2 * std::numbers::pi_v<float>;
        if (_fillAmount > 0.5f) {
            Patch firstHalf = patch;
            firstHalf.Cut(area.Center(), {side, 0});
            painter.Add(firstHalf);
        }
        patch.Cut(area.Center(), {_fillAmount > 0.5f ? -side : side, 0});
        // This normal faces back from the sector's end towards its start. Clockwise at 0.75 it is
        // (0, -1), which keeps the lower part of the left half and, with the right half drawn
        // above, makes three quarters.
        patch.Cut(area.Center(), {-std::cos(angle) * side, std::sin(angle)});
    } else {
        const bool isForward = Fill == FillDirection::Right || Fill == FillDirection::Up;
        const bool isLevel = Fill == FillDirection::Right || Fill == FillDirection::Left;
        const glm::vec2 axis = isLevel ? glm::vec2(1, 0) : glm::vec2(0, 1);
        // Only the coordinate along the axis matters here. At 0.3, Right keeps what is left of the
        // 0.3 line, and Left keeps what is right of the 0.7 line.
        patch.Cut(area.PointAt(glm::vec2(isForward ? _fillAmount : 1 - _fillAmount)),
                  isForward ? -axis : axis);
    }
    painter.Add(patch);
}
