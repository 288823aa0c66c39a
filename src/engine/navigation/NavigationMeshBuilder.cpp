/*
 * Turns ground and obstacle shapes into a Detour mesh of a single tile. Builder rasterises the
 * grounds into a heightfield, keeps the open surface that can be walked on, cuts the obstacles'
 * footprints out of it, and divides the rest into regions, outlines and finally polygons, which
 * are packed for Detour. The stages share _open and _polygons and have to run in this order, since
 * each works on what the one before left there. A stage that fails throws through Require.
 */
#include "engine/navigation/NavigationMeshBuilder.h"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

constexpr float CellHeight = 0.05f;
constexpr float StepHeight = 0.3f;
constexpr float SteepestSlope = 45;
constexpr float LongestEdge = 12;
// How far, in cells, the mesh's outline may stray from the surveyed one.
constexpr float OutlineError = 1;
// Scraps of ground smaller than this many square metres are dropped.
constexpr float SmallestIsland = 2;
constexpr int FootprintCorners = 16;

// Corner i of a box is on the positive side of x, y and z where bits 0, 1 and 2 of i are set.
constexpr std::array BoxTriangles{2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4, 0, 4, 6, 0, 6, 2,
                                  1, 3, 7, 1, 7, 5, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};

// Recast's objects have to go back through its own free functions, so the deleter is a function
// pointer given along with the object.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded, const char* stage) {
    if (!succeeded)
        throw std::runtime_error(std::string("Cannot build the navigation mesh: failed to ") + stage);
}

// Rounds up, so a length is never cut short: 0.6 in cells of 0.25 is 2.4, which gives 3. It serves
// for areas too, if `cell` is the area of one cell.
int CellsIn(float length, float cell) {
    return static_cast<int>(std::ceil(length / cell));
}

class Builder {
public:
    explicit Builder(const NavigationGeometry& geometry)
        : _geometry(geometry), _headroom(CellsIn(geometry.AgentHeight, CellHeight)),
          _step(CellsIn(StepHeight, CellHeight)) {}

    std::shared_ptr<dtNavMesh> Build() {
        SurveyGrounds();
        for (const PhysicsShape& obstacle : _geometry.Obstacles)
            CutOut(obstacle);
        Polygonise();
        return _polygons->npolys == 0 ? nullptr : Link();
    }

private:
    void SurveyGrounds() {
        // These bounds start inside out and need at least one ground to become valid.
        // BuildNavigationPolygons returns early when there is none.
        glm::vec3 low(std::numeric_limits<float>::max());
        glm::vec3 high = -low;
        for (const PhysicsShape& ground : _geometry.Grounds) {
            low = glm::min(low, ground.Centre - ground.HalfBounds());
            high = glm::max(high, ground.Centre + ground.HalfBounds());
        }
        high.y += _geometry.AgentHeight;

        const float cell = _geometry.CellSize;
        const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
        Require(rcCreateHeightfield(&_context, *solid, CellsIn(high.x - low.x, cell),
                                    CellsIn(high.z - low.z, cell), &low.x, &high.x, cell, CellHeight),
                "allocate the survey");
        for (const PhysicsShape& ground : _geometry.Grounds)
            Rasterise(ground, *solid);

        Require(rcBuildCompactHeightfield(&_context, _headroom, _step, *solid, *_open), "find open ground");
        // Trimming has to come before the obstacles are cut out. Their footprints already include
        // the walker's radius, and trimming afterwards would count it twice. With a radius of 0.5
        // and cells of 0.25, two cells go from each edge.
        Require(rcErodeWalkableArea(&_context, CellsIn(_geometry.AgentRadius, cell), *_open), "trim edges");
    }

    void Rasterise(const PhysicsShape& box, rcHeightfield& solid) {
        std::array<glm::vec3, 8> corners;
        for (size_t i = 0; i < corners.size(); ++i) {
            // For example, i = 5 has bits 0 and 2 set, which gives the side (1, -1, 1).
            const glm::vec3 side(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
            corners[i] = box.Centre + box.Rotation * (side * (box.HalfCore + box.Radius));
        }

        std::array<unsigned char, BoxTriangles.size() / 3> areas{};
        // Only triangles that face up within the slope limit are marked. The others keep area 0,
        // which is RC_NULL_AREA, but are still rasterised, so they take up space without becoming
        // ground.
        rcMarkWalkableTriangles(&_context, SteepestSlope, &corners[0].x, corners.size(), BoxTriangles.data(),
                                areas.size(), areas.data());
        Require(rcRasterizeTriangles(&_context, &corners[0].x, corners.size(), BoxTriangles.data(),
                                     areas.data(), areas.size(), solid, _step),
                "survey the ground");
    }

    // An obstacle is cut out as its footprint, already widened by a walker's radius. Unlike a surveyed
    // surface, this leaves no island inside or on top of it, and cannot miss a thin fence.
    void CutOut(const PhysicsShape& obstacle) {
        std::array<glm::vec3, FootprintCorners> footprint;
        for (int i = 0; i < FootprintCorners; ++i) {
            // Sixteen directions, 22.5 degrees apart, the first at 11.25.
            const float angle = (i + 0.5f) * glm::two_pi<float>() / FootprintCorners;
            const glm::vec3 outward(std::cos(angle), 0, std::sin(angle));
            footprint[i] = obstacle.Farthest(outward) + outward * _geometry.AgentRadius;
        }

        const float halfHeight = obstacle.HalfBounds().y;
        // The cut reaches down by a walker's height, to take away ground with too little room
        // beneath the obstacle. With a height of 2, an obstacle from 2.5 to 3.5 cuts from 0.5 up:
        // ground at 0 stays open, ground at 1 does not.
        rcMarkConvexPolyArea(&_context, &footprint[0].x, FootprintCorners,
                             obstacle.Centre.y - halfHeight - _geometry.AgentHeight,
                             obstacle.Centre.y + halfHeight + CellHeight, RC_NULL_AREA, *_open);
    }

    void Polygonise() {
        const float cell = _geometry.CellSize;
        // Here the cell is an area: with a side of 0.25 it is 0.0625, so 2 square metres make 32
        // cells.
        const int smallest = CellsIn(SmallestIsland, cell * cell);
        // rcBuildRegions grows its regions from this distance field, so it has to be there first.
        Require(rcBuildDistanceField(&_context, *_open), "measure clearances");
        Require(rcBuildRegions(&_context, *_open, 0, smallest, smallest), "divide the ground");

        const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
        Require(rcBuildContours(&_context, *_open, OutlineError, CellsIn(LongestEdge, cell), *outlines),
                "trace outlines");
        // Without outlines the polygon mesh stays empty, and Build returns null on its count of 0.
        if (outlines->nconts > 0)
            Require(rcBuildPolyMesh(&_context, *outlines, DT_VERTS_PER_POLYGON, *_polygons), "make polygons");
    }

    std::shared_ptr<dtNavMesh> Link() {
        // Detour ignores a polygon that has no flag set.
        std::fill_n(_polygons->flags, _polygons->npolys, 1);

        // Zeroed, so that the tile lies at 0, 0, 0, where NavigationMesh::Search fetches it, and
        // the optional detail mesh and off-mesh links stay absent.
        dtNavMeshCreateParams tile{};
        tile.verts = _polygons->verts;
        tile.vertCount = _polygons->nverts;
        tile.polys = _polygons->polys;
        tile.polyFlags = _polygons->flags;
        tile.polyAreas = _polygons->areas;
        tile.polyCount = _polygons->npolys;
        tile.nvp = _polygons->nvp;
        rcVcopy(tile.bmin, _polygons->bmin);
        rcVcopy(tile.bmax, _polygons->bmax);
        tile.walkableHeight = _geometry.AgentHeight;
        tile.walkableRadius = _geometry.AgentRadius;
        tile.walkableClimb = StepHeight;
        tile.cs = _geometry.CellSize;
        tile.ch = CellHeight;
        tile.buildBvTree = true;

        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&tile, &data, &size), "pack the polygons");
        std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
        // The flag hands `data` over to the mesh, which frees it along with the tile, so it must
        // not be freed here after a successful init.
        Require(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)), "link the polygons");
        return mesh;
    }

    // Held by reference, so the geometry has to outlive the builder.
    const NavigationGeometry& _geometry;
    // In cells.
    const int _headroom;
    const int _step;

    // False turns off Recast's logging and timers.
    rcContext _context{false};
    Owned<rcCompactHeightfield> _open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> _polygons{rcAllocPolyMesh(), rcFreePolyMesh};
};

} // namespace

std::shared_ptr<dtNavMesh> BuildNavigationPolygons(const NavigationGeometry& geometry) {
    return geometry.Grounds.empty() ? nullptr : Builder(geometry).Build();
}
