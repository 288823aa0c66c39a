/*
 * Paints shapes by their signed distance, which is negative inside a form and positive outside.
 * For a pixel, each figure in turn converts its distance to coverage and blends its colour,
 * multiplied by alpha, over what is there. Alongside the colour runs the silhouette, the distance
 * to all that is painted so far, from which the common outline is made at the end. Distances are
 * in the drawing's units, and softness is the width of one pixel in them.
 */
#include "engine/canvas/sprites/Drawing.h"

#include "engine/canvas/Theme.h"
#include "engine/maths/Polyline.h"

#include <algorithm>
#include <cmath>

namespace {

// The starting value for a search for the least distance. Where no shape lowers it, the coverage
// comes out as 0.
constexpr float Far = 1e6f;

// y grows downwards, so noon is -y: 0 degrees gives (0, -1) and 90 gives (1, 0).
glm::vec2 Heading(float degrees) {
    return {std::sin(glm::radians(degrees)), -std::cos(glm::radians(degrees))};
}

float DistanceToPolygon(glm::vec2 point, const std::vector<glm::vec2>& corners) {
    float distance = Far;
    bool inside = false;
    for (size_t i = 0; i < corners.size(); ++i) {
        const glm::vec2 a = corners[i];
        const glm::vec2 b = corners[(i + 1) % corners.size()];
        distance = std::min(distance, DistanceToSegment(point, a, b));
        // Each edge that a ray to the right crosses flips the side. The test on y also rules out
        // level edges, which would divide by 0.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside ? -distance : distance;
}

float DistanceToRect(glm::vec2 point, glm::vec4 rect, float round) {
    const glm::vec2 half = glm::vec2(rect.z, rect.w) / 2.f;
    const float radius = std::min({round, half.x, half.y});
    // Measures from the rectangle shrunk by the radius. For 0, 0, 100, 40 with a radius of 10, the
    // point (50, 5) gives beyond = (-40, 5), so 5 + 0 - 10 = -5: five units inside the top edge.
    const glm::vec2 beyond = glm::abs(point - glm::vec2(rect) - half) - half + radius;
    return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - radius;
}

// Exact at the edge, which is where it matters.
float DistanceToEllipse(glm::vec2 offset, glm::vec2 radii) {
    const float level = glm::length(offset / radii);
    const float slope = glm::length(offset / (radii * radii));
    // The slope is 0 only at the centre, where the quotient would be 0 / 0. The nearest edge is
    // the smaller radius away.
    return slope > 0 ? level * (level - 1) / slope : -std::min(radii.x, radii.y);
}

float DistanceToArc(glm::vec2 offset, float radius, glm::vec2 angles) {
    const float angle = glm::degrees(std::atan2(offset.x, -offset.y));
    // The modulo lets an arc run across noon: with angles 300 and 420, a point at 30 degrees gives
    // mod(-270, 360) = 90, which is within 120. Beyond the ends, the nearer end counts, which
    // rounds the caps.
    if (glm::mod(angle - angles[0], 360.f) <= angles[1] - angles[0])
        return std::abs(glm::length(offset) - radius);
    return std::min(glm::distance(offset, Heading(angles[0]) * radius),
                    glm::distance(offset, Heading(angles[1]) * radius));
}

std::vector<glm::vec2> CornersOf(const Shape& shape) {
    if (!shape.Circle)
        return shape.Line.empty() ? shape.Polygon : shape.Line;
    std::vector<glm::vec2> star;
    // Outer and inner corners alternate: 5 points make 10 corners, 36 degrees apart. With 0 points
    // the list stays empty and the circle is measured by its radius.
    for (int i = 0; i < 2 * shape.Points; ++i) {
        const float radius = shape.Circle->z * (i % 2 == 0 ? 1 : shape.Inner);
        star.push_back(glm::vec2(*shape.Circle) + Heading(180.f * i / shape.Points) * radius);
    }
    return star;
}

glm::vec4 Premultiplied(const Color& color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

// A shape with all that is the same for every pixel worked out.
class Figure {
public:
    // Keeps a reference to the shape, which must outlive the figure.
    Figure(const Shape& shape, glm::vec2 middle)
        : _shape(shape), _corners(CornersOf(shape)), _middle(middle) {
        for (int copy = 0; copy < shape.Repeat; ++copy) {
            const float angle = glm::radians(shape.Turn + 360.f * copy / shape.Repeat);
            // This is the turn backwards, as the pixel is turned and not the form. At 90 degrees a
            // point right of the middle is looked up above it, so what stood at noon shows at
            // three o'clock.
            _turns.emplace_back(std::cos(angle), -std::sin(angle), std::sin(angle), std::cos(angle));
        }
    }

    // Paints over one pixel, `softness` units wide, and keeps the distance to all that is painted up to date.
    void Apply(glm::vec2 point, float softness, glm::vec4& pixel, float& silhouette) const {
        const float distance = Distance(point);
        const float cover = _shape.Blur > 0 ? glm::smoothstep(-_shape.Blur, _shape.Blur, -distance)
                                            : Cover(distance, softness);
        if (_shape.Mode == ShapeMode::Cut) {
            pixel *= 1 - cover * _shape.Opacity;
            // A hole pushes the silhouette back, so the outline follows its rim too.
            silhouette = std::max(silhouette, -distance);
            return;
        }
        // Blurred shapes stay out of the silhouette, so a shadow gets no outline.
        if (_shape.Mode == ShapeMode::Over && _shape.Blur == 0)
            silhouette = std::min(silhouette, distance);
        if (cover == 0)
            return;
        const glm::vec4 paint = ColorAt(point.y, distance, softness) * cover * _shape.Opacity;
        // Inside leaves the pixel's alpha as it was: at 0.5, paint of alpha 0.4 gives 0.4 * 0.5 +
        // 0.5 * 0.6 = 0.5.
        pixel = paint * (_shape.Mode == ShapeMode::Inside ? pixel.a : 1) + pixel * (1 - paint.a);
    }

    static float Cover(float distance, float softness) {
        return std::clamp(0.5f - distance / softness, 0.f, 1.f);
    }

private:
    // Negative inside.
    float Distance(glm::vec2 point) const {
        float nearest = Far;
        for (const glm::mat2& turn : _turns) {
            const float distance = DistanceToForm(_middle + turn * (point - _middle));
            // A width makes a band centred on the edge: a circle of radius 20 and width 4 is
            // painted from 18 to 22.
            nearest = std::min(nearest, _shape.Width > 0 ? std::abs(distance) - _shape.Width / 2 : distance);
        }
        return nearest;
    }

    float DistanceToForm(glm::vec2 point) const {
        if (!_shape.Line.empty())
            return DistanceToLine(point, _corners);
        if (_shape.Rect)
            return DistanceToRect(point, *_shape.Rect, _shape.Round);
        if (const auto& ellipse = _shape.Ellipse)
            return DistanceToEllipse(point - glm::vec2(*ellipse), {ellipse->z, ellipse->w});
        if (!_shape.Circle || _shape.Points > 0)
            return DistanceToPolygon(point, _corners) - _shape.Round;
        const glm::vec2 offset = point - glm::vec2(*_shape.Circle);
        const float radius = _shape.Circle->z;
        return _shape.Arc ? DistanceToArc(offset, radius, *_shape.Arc) : glm::length(offset) - radius;
    }

    glm::vec2 TopAndBottom() const {
        if (_shape.Rect)
            return {_shape.Rect->y, _shape.Rect->y + _shape.Rect->w};
        if (_shape.Ellipse)
            return {_shape.Ellipse->y - _shape.Ellipse->w, _shape.Ellipse->y + _shape.Ellipse->w};
        if (_shape.Circle)
            return {_shape.Circle->y - _shape.Circle->z, _shape.Circle->y + _shape.Circle->z};
        glm::vec2 range{Far, -Far};
        for (const glm::vec2 corner : _corners)
            range = {std::min(range[0], corner.y), std::max(range[1], corner.y)};
        return range;
    }

    glm::vec4 ColorAt(float y, float distance, float softness) const {
        glm::vec4 color = Premultiplied(_shape.Fill);
        if (_shape.FillTo) {
            const glm::vec2 range = TopAndBottom();
            // The softness as least height avoids dividing by 0 for a flat form, such as a level
            // line.
            const float share =
                std::clamp((y - range[0]) / std::max(range[1] - range[0], softness), 0.f, 1.f);
            color = glm::mix(color, Premultiplied(*_shape.FillTo), share);
        }
        if (!_shape.Stroke)
            return color;
        // Deeper than the stroke's width the fill shows: with a width of 4, a distance of -10
        // gives fill and -2 gives stroke.
        return glm::mix(Premultiplied(*_shape.Stroke), color, Cover(distance + _shape.StrokeWidth, softness));
    }

    const Shape& _shape;
    std::vector<glm::vec2> _corners;
    glm::vec2 _middle;
    std::vector<glm::mat2> _turns;
};

} // namespace

Bitmap Drawing::Paint(glm::ivec2 pixels) const {
    std::vector<Figure> figures;
    for (const Shape& shape : Shapes)
        figures.emplace_back(shape, Size / 2.f);

    const glm::vec4 ink = Premultiplied(OutlineColor.value_or(Theme::Current().Ink));
    Bitmap bitmap(pixels);
    const glm::vec2 step = Size / glm::vec2(pixels);
    for (int y = 0; y < pixels.y; ++y) {
        for (int x = 0; x < pixels.x; ++x) {
            // Samples the pixel's centre, with the bitmap's row 0 at the bottom of the drawing: at
            // 50 pixels for 100 units, row 0 lies at 99.
            const glm::vec2 point = glm::vec2(x + 0.5f, pixels.y - y - 0.5f) * step;
            glm::vec4 pixel{0};
            float silhouette = Far;
            for (const Figure& figure : figures)
                figure.Apply(point, step.x, pixel, silhouette);
            // The ink fills just what the shapes left transparent, so it lies behind them.
            if (Outline > 0)
                pixel += ink * Figure::Cover(silhouette - Outline, step.x) * (1 - pixel.a);
            bitmap.At(x, y) = glm::clamp(pixel, 0.f, 1.f) * 255.f + 0.5f;
        }
    }
    return bitmap;
}
