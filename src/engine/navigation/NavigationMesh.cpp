#include "engine/navigation/NavigationMesh.h"

#include "engine/navigation/NavigationMeshBuilder.h"

#include <glm/glm.hpp>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace {

constexpr int MostCorners = 256;
constexpr int AnyIsland = -1;
constexpr float Unlimited = std::numeric_limits<float>::max();

// A place on the mesh.
struct Spot {
    dtPolyRef Polygon = 0;
    glm::vec3 Point{0};
};

// Lets a lambda receive the polygons that Detour finds in a box.
template <typename Visit>
class PolygonVisitor : public dtPolyQuery {
public:
    explicit PolygonVisitor(Visit visit) : _visit(visit) {}

    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
        std::for_each(polygons, polygons + count, _visit);
    }

private:
    Visit _visit;
};

} // namespace

class NavigationMesh::Search {
public:
    explicit Search(std::shared_ptr<dtNavMesh> mesh)
        : _mesh(std::move(mesh)), _tile(*_mesh->getTileAt(0, 0, 0)), _corridor(_tile.header->polyCount) {
        // With a node for every polygon, no search is ever cut short.
        if (dtStatusFailed(_query.init(_mesh.get(), std::max(_tile.header->polyCount + 1, 16))))
            throw std::runtime_error("The navigation mesh is too large to search");
        NumberIslands();
    }

    // Looks close by first, since most points asked about are on the mesh or just beside it.
    std::optional<Spot> Nearest(glm::vec3 point, float maxDistance, int island) const {
        const glm::vec3 low(_tile.header->bmin[0], _tile.header->bmin[1], _tile.header->bmin[2]);
        const glm::vec3 high(_tile.header->bmax[0], _tile.header->bmax[1], _tile.header->bmax[2]);
        const float limit = std::min(maxDistance, glm::distance(point, low) + glm::distance(low, high));

        for (float reach = 1; reach < limit; reach *= 3) {
            if (const std::optional<Spot> spot = NearestWithin(point, reach, island))
                return spot;
        }
        return NearestWithin(point, limit, island);
    }

    bool FindPath(glm::vec3 start, glm::vec3 target, std::vector<glm::vec3>& corners) {
        const std::optional<Spot> from = Nearest(start, _tile.header->walkableRadius + Leeway, AnyIsland);
        if (!from)
            return false;
        const std::optional<Spot> to = Nearest(target, Unlimited, IslandOf(from->Polygon));
        if (!to)
            return false;

        corners.push_back(from->Point);
        if (!IsClear(*from, to->Point))
            AppendTurns(*from, *to, corners);
        corners.push_back(to->Point);
        return true;
    }

private:
    // Added to a walker's radius, so that one that leans on an obstacle still counts as on the mesh.
    static constexpr float Leeway = 0.1f;

    // An island is a set of polygons between which there is a way.
    void NumberIslands() {
        _islands.assign(_tile.header->polyCount, AnyIsland);
        for (int seed = 0; seed < _tile.header->polyCount; ++seed) {
            std::vector<unsigned> open{static_cast<unsigned>(seed)};
            while (!open.empty()) {
                const unsigned polygon = open.back();
                open.pop_back();
                if (_islands[polygon] != AnyIsland)
                    continue;
                _islands[polygon] = seed;
                for (unsigned i = _tile.polys[polygon].firstLink; i != DT_NULL_LINK; i = _tile.links[i].next)
                    open.push_back(_mesh->decodePolyIdPoly(_tile.links[i].ref));
            }
        }
    }

    int IslandOf(dtPolyRef polygon) const { return _islands[_mesh->decodePolyIdPoly(polygon)]; }

    std::optional<Spot> NearestWithin(glm::vec3 point, float reach, int island) const {
        std::optional<Spot> nearest;
        float shortest = reach;
        PolygonVisitor visitor([&](dtPolyRef polygon) {
            if (island != AnyIsland && IslandOf(polygon) != island)
                return;
            Spot spot{.Polygon = polygon};
            _query.closestPointOnPoly(polygon, &point.x, &spot.Point.x, nullptr);
            if (const float distance = glm::distance(point, spot.Point); distance <= shortest) {
                shortest = distance;
                nearest = spot;
            }
        });
        const glm::vec3 extents(reach);
        _query.queryPolygons(&point.x, &extents.x, &_filter, &visitor);
        return nearest;
    }

    bool IsClear(const Spot& from, glm::vec3 to) const {
        // A way that ends on the mesh's very edge counts as clear.
        constexpr float WholeWay = 0.999f;
        dtRaycastHit hit{};
        return dtStatusSucceed(_query.raycast(from.Polygon, &from.Point.x, &to.x, &_filter, 0, &hit)) &&
               hit.t >= WholeWay;
    }

    void AppendTurns(const Spot& from, const Spot& to, std::vector<glm::vec3>& corners) {
        int length = 0;
        _query.findPath(from.Polygon, to.Polygon, &from.Point.x, &to.Point.x, &_filter, _corridor.data(),
                        &length, static_cast<int>(_corridor.size()));

        std::array<glm::vec3, MostCorners> points;
        std::array<dtPolyRef, MostCorners> polygons;
        int count = 0;
        _query.findStraightPath(&from.Point.x, &to.Point.x, _corridor.data(), length, &points[0].x, nullptr,
                                polygons.data(), &count, MostCorners);

        // The corridor is chosen by the middles of edges, so it may bend round something that is not
        // in the way. A corner is kept only if the one after it cannot be seen.
        Spot last = from;
        for (int i = 1; i + 1 < count; ++i) {
            if (IsClear(last, points[i + 1]))
                continue;
            corners.push_back(points[i]);
            last = {polygons[i], points[i]};
        }
    }

    std::shared_ptr<dtNavMesh> _mesh;
    const dtMeshTile& _tile;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
    std::vector<int> _islands;
    std::vector<dtPolyRef> _corridor;
};

NavigationMesh::NavigationMesh(const NavigationGeometry& geometry) {
    if (std::shared_ptr<dtNavMesh> mesh = BuildNavigationPolygons(geometry))
        _search = std::make_unique<Search>(std::move(mesh));
}

NavigationMesh::~NavigationMesh() = default;

std::optional<glm::vec3> NavigationMesh::NearestPoint(glm::vec3 point, float maxDistance) const {
    const std::optional<Spot> spot = _search ? _search->Nearest(point, maxDistance, AnyIsland) : std::nullopt;
    return spot ? std::optional(spot->Point) : std::nullopt;
}

bool NavigationMesh::FindPath(glm::vec3 start, glm::vec3 target, std::vector<glm::vec3>& corners) const {
    corners.clear();
    return _search && _search->FindPath(start, target, corners);
}
