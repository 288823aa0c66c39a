/*
 * Turns a ground recipe into flat meshes, with paths and patches cut into the triangles. The
 * constructor fixes the grid and smooths the points of each mark into a line; the other methods
 * only read these. BuildTiles splits the grid into tiles, BuildTile makes corners that carry a
 * place, a grass colour and a distance to each mark, and AddFacet slices each triangle by those
 * distances. A corner depends on nothing but its node number and the recipe, so neighbouring tiles
 * meet without gaps. DistanceToMarks uses the same ragged distances, so whatever asks it agrees
 * with the drawn edges.
 */
#include "engine/render/terrain/GroundPlan.h"

#include "engine/maths/Polyline.h"
#include "engine/render/model/Noise.h"

#include <algorithm>
#include <limits>

namespace {

// A full tile has 16 * 16 cells, so 512 triangles before any mark cuts them.
constexpr int CellsPerTile = 16;
constexpr int StepsPerBend = 6;
// Also the floor for BlotchSize. Both are divided by, so a zero in the recipe must not get
// through.
constexpr float SmallestCell = 0.25f;
// As a share of a cell; it hides the grid.
constexpr float NodeStray = 0.3f;
constexpr float Far = std::numeric_limits<float>::max();

// One seed for each use of noise, so that the uses do not follow each other. Reordering them
// changes the ground that a recipe gives.
enum Seed : uint32_t { StrayX, StrayZ, Blotches, Speckles, Edges, Facets };

// A Catmull-Rom curve through the points.
std::vector<glm::vec2> Smoothed(const std::vector<glm::vec2>& points) {
    std::vector<glm::vec2> line;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // The first and last points have no neighbour beyond them, so they stand in for it
        // themselves.
        const glm::vec2 a = points[i == 0 ? 0 : i - 1], b = points[i], c = points[i + 1];
        const glm::vec2 d = points[std::min(i + 2, points.size() - 1)];
        // Stops short of t = 1, which is where the next bend starts. Three points give 2 * 6 + 1 =
        // 13, the last being added after the loop; a single point gives just itself, which makes a
        // round patch.
        for (int step = 0; step < StepsPerBend; ++step) {
            const float t = static_cast<float>(step) / StepsPerBend;
            line.push_back(
                b +
                0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    if (!points.empty())
        line.push_back(points.back());
    return line;
}

} // namespace

// A vertex of a facet while it is being cut. It carries all that a new vertex on a cut needs, so
// that one can be blended from its two neighbours.
struct GroundPlan::Corner {
    glm::vec2 Place;
    glm::vec4 Grass;
    // To each mark.
    std::vector<float> Distances;

    Corner Towards(const Corner& other, float share) const {
        // Distances are copied here only to get the right length; the loop overwrites them.
        Corner between{glm::mix(Place, other.Place, share), glm::mix(Grass, other.Grass, share), Distances};
        for (size_t mark = 0; mark < Distances.size(); ++mark)
            between.Distances[mark] = glm::mix(Distances[mark], other.Distances[mark], share);
        return between;
    }

    // Takes from `polygon` the part within `reach` of a mark, and returns it.
    static Polygon CutOff(Polygon& polygon, size_t mark, float reach) {
        // Leaves the polygon as it is when the mark does not reach it. An empty polygon ends here
        // too.
        if (std::ranges::all_of(polygon,
                                [&](const Corner& corner) { return corner.Distances[mark] >= reach; }))
            return {};
        Polygon inside, outside;
        // Distances vary linearly over a facet, so the cut is a straight line and both parts stay
        // convex, with their corners in the old order.
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Corner& next = polygon[(i + 1) % polygon.size()];
            const float here = polygon[i].Distances[mark] - reach;
            const float there = next.Distances[mark] - reach;
            (here < 0 ? inside : outside).push_back(polygon[i]);
            // The edge crosses the cut. With here = -1 and there = 3 the share is -1 / -4, a
            // quarter of the way. The signs differ, so the divisor is never zero. Both parts get
            // the same new corner and so fit together exactly.
            if ((here < 0) != (there < 0))
                outside.push_back(inside.emplace_back(polygon[i].Towards(next, here / (here - there))));
        }
        polygon = std::move(outside);
        return inside;
    }
};

// The cell count is rounded up, so cells may be smaller than asked: a side of 10 with cells of 3
// gets 4 cells of 2.5. It reads _recipe, which must stay declared before _cells.
GroundPlan::GroundPlan(GroundRecipe recipe)
    : _recipe(std::move(recipe)), _cells(glm::ceil(_recipe.Size / std::max(_recipe.Cell, SmallestCell))) {
    // Lines, marks and the distances in a corner share one index.
    for (const GroundMark& mark : _recipe.Marks)
        _lines.push_back(Smoothed(mark.Points));
}

float GroundPlan::DistanceToMarks(glm::vec2 point) const {
    // Stays so if there are no marks, which leaves the whole ground free.
    float nearest = Far;
    for (size_t mark = 0; mark < _lines.size(); ++mark)
        nearest = std::min(nearest, DistanceToMark(mark, point));
    return nearest;
}

float GroundPlan::DistanceToMark(size_t mark, glm::vec2 point) const {
    return DistanceToLine(point, _lines[mark]) - _recipe.Marks[mark].Width / 2 +
           _recipe.Raggedness * SmoothNoise(point / 2.3f, Edges);
}

glm::vec4 GroundPlan::GrassColor(glm::vec2 point) const {
    const std::vector<Color>& colors = _recipe.Colors;
    if (colors.empty())
        return glm::vec4(1);
    const glm::vec2 blotch = point / std::max(_recipe.BlotchSize, SmallestCell);
    const float noise = 0.55f * SmoothNoise(blotch, Blotches) + 0.25f * SmoothNoise(blotch * 2.7f, Speckles);
    // With three colours and noise of 0.1, place is 0.6 * 2 = 1.2: four fifths of the second
    // colour and one fifth of the third.
    const float place = std::clamp(0.5f + noise, 0.0f, 1.0f) * static_cast<float>(colors.size() - 1);
    const auto lower = static_cast<size_t>(place);
    return glm::mix(colors[lower].Rgba(), colors[std::min(lower + 1, colors.size() - 1)].Rgba(),
                    glm::fract(place));
}

GroundPlan::Corner GroundPlan::MakeCorner(glm::ivec2 node) const {
    const glm::vec2 stray(CellNoise({node, 0}, StrayX), CellNoise({node, 0}, StrayZ));
    // The clamp keeps strayed nodes from leaving the ground.
    const glm::vec2 share = glm::clamp((glm::vec2(node) + stray * NodeStray) / glm::vec2(_cells), 0.0f, 1.0f);
    const glm::vec2 place = (share - 0.5f) * _recipe.Size;
    Corner corner{place, GrassColor(place), {}};
    for (size_t mark = 0; mark < _lines.size(); ++mark)
        corner.Distances.push_back(DistanceToMark(mark, place));
    return corner;
}

std::vector<std::shared_ptr<const Mesh>> GroundPlan::BuildTiles() const {
    std::vector<std::shared_ptr<const Mesh>> tiles;
    // The last tile of a row or column is cut short: 20 cells make tiles of 16 and 4.
    for (glm::ivec2 from(0); from.y < _cells.y; from.y += CellsPerTile)
        for (from.x = 0; from.x < _cells.x; from.x += CellsPerTile)
            tiles.push_back(std::make_shared<Mesh>(BuildTile(from, glm::min(from + CellsPerTile, _cells))));
    return tiles;
}

Mesh GroundPlan::BuildTile(glm::ivec2 from, glm::ivec2 to) const {
    const auto makeRow = [&](int z) {
        Polygon row;
        for (int x = from.x; x <= to.x; ++x)
            row.push_back(MakeCorner({x, z}));
        return row;
    };

    Mesh mesh;
    // Each row of corners is made once and serves the cells on both sides of it.
    Polygon near = makeRow(from.y);
    for (int z = from.y; z < to.y; ++z) {
        Polygon far = makeRow(z + 1);
        for (int x = from.x; x < to.x; ++x) {
            const int i = x - from.x;
            // Counterclockwise as seen from above. The first corner is repeated so that starting
            // at 1 gives the other diagonal: corners 1, 2, 3 and 1, 3, 0.
            const Corner* quad[]{&near[i], &far[i], &far[i + 1], &near[i + 1], &near[i]};
            const int first = CellNoise({x, z, 2}, Facets) < 0 ? 0 : 1;
            AddFacet(mesh, {*quad[first], *quad[first + 1], *quad[first + 2]}, CellNoise({x, z, 0}, Facets));
            AddFacet(mesh, {*quad[first], *quad[first + 2], *quad[first + 3]}, CellNoise({x, z, 1}, Facets));
        }
        near = std::move(far);
    }
    return mesh;
}

void GroundPlan::AddFacet(Mesh& mesh, Polygon facet, float noise) const {
    const glm::vec4 shade(glm::vec3(1 + _recipe.Shade * noise), 1);
    const auto add = [&](const Polygon& polygon, const glm::vec4& color, float cover) {
        std::vector<Mesh::Corner> corners;
        for (const Corner& corner : polygon)
            corners.push_back(
                {{corner.Place.x, 0, corner.Place.y}, glm::mix(corner.Grass, color, cover) * shade});
        mesh.AddFace(corners, {});
    };

    // Fringes come after all marks, so that none runs across a junction.
    const std::vector<GroundMark>& marks = _recipe.Marks;
    // The last mark cuts first, since it lies on top; earlier ones get only what is left of the
    // facet.
    for (size_t mark = marks.size(); mark-- > 0;)
        add(Corner::CutOff(facet, mark, 0), marks[mark].Color.Rgba(), 1);
    // What lies below zero is gone by now, so this takes the band from the edge out to Fringe.
    for (size_t mark = marks.size(); mark-- > 0;)
        add(Corner::CutOff(facet, mark, marks[mark].Fringe), marks[mark].Color.Rgba(), 0.42f);
    add(facet, glm::vec4(0), 0);
}
