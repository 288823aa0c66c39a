#pragma once

#include "base/EnumNames.h"
#include "engine/maths/Color.h"
#include "engine/render/Bitmap.h"

#include <glm/glm.hpp>

#include <optional>
#include <tuple>
#include <vector>

// How a shape meets those before it: over them, only where they have painted, or as a hole.
enum class ShapeMode { Over, Inside, Cut };

constexpr auto EnumNames(ShapeMode) {
    using enum ShapeMode;
    return NameTable<ShapeMode>({{Over, "Over"}, {Inside, "Inside"}, {Cut, "Cut"}});
}

// One figure of a drawing. Coordinates run from the top left corner, and angles clockwise from noon.
struct Shape {
    // One of these five gives the form.
    std::optional<glm::vec4> Rect;    // left, top, width, height
    std::optional<glm::vec3> Circle;  // centre, radius
    std::optional<glm::vec4> Ellipse; // centre, radii
    std::vector<glm::vec2> Polygon;
    std::vector<glm::vec2> Line;

    int Points = 0;               // makes a star of a circle
    float Inner = 0.5f;           // the star's inner radius, as a share of the outer
    std::optional<glm::vec2> Arc; // keeps the part of a circle's rim between two angles
    float Round = 0;              // the radius of corners; a polygon or star grows by it
    float Width = 0;              // of a line or arc; of any other form it leaves a rim this wide
    float Turn = 0;               // about the middle of the drawing
    int Repeat = 1;               // copies evenly spaced about the middle of the drawing

    Color Fill;
    std::optional<Color> FillTo; // the colour at the bottom of a gradient
    std::optional<Color> Stroke; // lies inside the edge
    float StrokeWidth = 4;
    float Opacity = 1;
    float Blur = 0; // softens the edge, for shadows and glows
    ShapeMode Mode = ShapeMode::Over;

    static constexpr auto Fields(auto field) {
        using S = Shape;
        return std::tuple{field("Rect", &S::Rect),       field("Circle", &S::Circle),
                          field("Ellipse", &S::Ellipse), field("Polygon", &S::Polygon),
                          field("Line", &S::Line),       field("Points", &S::Points),
                          field("Inner", &S::Inner),     field("Arc", &S::Arc),
                          field("Round", &S::Round),     field("Width", &S::Width),
                          field("Turn", &S::Turn),       field("Repeat", &S::Repeat),
                          field("Fill", &S::Fill),       field("FillTo", &S::FillTo),
                          field("Stroke", &S::Stroke),   field("StrokeWidth", &S::StrokeWidth),
                          field("Opacity", &S::Opacity), field("Blur", &S::Blur),
                          field("Mode", &S::Mode)};
    }
};

struct Drawing {
    glm::vec2 Size{100};
    std::vector<Shape> Shapes;         // from back to front
    float Outline = 0;                 // the width of a line round all of the shapes together
    std::optional<Color> OutlineColor; // the theme's ink, if absent

    // Paints it with smooth edges, stretched over that many pixels. Colours come multiplied by alpha.
    Bitmap Paint(glm::ivec2 pixels) const;

    static constexpr auto Fields(auto field) {
        using S = Drawing;
        return std::tuple{field("Size", &S::Size), field("Shapes", &S::Shapes), field("Outline", &S::Outline),
                          field("OutlineColor", &S::OutlineColor)};
    }
};
