#pragma once

#include "engine/maths/Color.h"
#include "engine/render/model/Mesh.h"

#include <glm/glm.hpp>

#include <memory>
#include <tuple>
#include <vector>

// A stretch of other ground than grass: a path through several points, or a round patch about one.
struct GroundMark {
    // x and z. A path bends smoothly through them.
    std::vector<glm::vec2> Points;
    float Width = 3;
    ::Color Color{0.78f, 0.62f, 0.4f};
    // The width of the trodden border, which is half grass.
    float Fringe = 0.6f;

    static constexpr auto Fields(auto field) {
        using S = GroundMark;
        return std::tuple{field("Points", &S::Points), field("Width", &S::Width), field("Color", &S::Color),
                          field("Fringe", &S::Fringe)};
    }
};

// A level, square-cornered meadow about the origin.
struct GroundRecipe {
    glm::vec2 Size{180, 180};
    // The side of a facet.
    float Cell = 1.25f;
    // The grass drifts through these colours, in blotches about BlotchSize across.
    std::vector<Color> Colors{Color{0.4f, 0.62f, 0.27f}};
    float BlotchSize = 11;
    // How much lighter or darker one facet may be than the next.
    float Shade = 0.022f;
    // How far the edge of a mark strays from its line.
    float Raggedness = 0.45f;
    // Later marks lie over earlier ones.
    std::vector<GroundMark> Marks;

    static constexpr auto Fields(auto field) {
        using S = GroundRecipe;
        return std::tuple{field("Size", &S::Size),     field("Cell", &S::Cell),
                          field("Colors", &S::Colors), field("BlotchSize", &S::BlotchSize),
                          field("Shade", &S::Shade),   field("Raggedness", &S::Raggedness),
                          field("Marks", &S::Marks)};
    }
};

// Works out the ground from its recipe. Marks are cut into the facets rather than laid over them, which
// keeps their edges crisp, lets paths merge, and leaves nothing to flicker.
class GroundPlan {
public:
    explicit GroundPlan(GroundRecipe recipe);

    // To the edge of the nearest mark; negative on one.
    float DistanceToMarks(glm::vec2 point) const;

    // The surface, in pieces small enough to be culled.
    std::vector<std::shared_ptr<const Mesh>> BuildTiles() const;

private:
    struct Corner;
    using Polygon = std::vector<Corner>;

    float DistanceToMark(size_t mark, glm::vec2 point) const;
    glm::vec4 GrassColor(glm::vec2 point) const;
    Corner MakeCorner(glm::ivec2 node) const;
    Mesh BuildTile(glm::ivec2 from, glm::ivec2 to) const;
    void AddFacet(Mesh& mesh, Polygon facet, float noise) const;

    GroundRecipe _recipe;
    glm::ivec2 _cells;
    // The smoothed middle line of each mark.
    std::vector<std::vector<glm::vec2>> _lines;
};
