#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <vector>

struct NavigationGeometry;

// The ground that can be walked on, and the ways across it.
class NavigationMesh {
public:
    explicit NavigationMesh(const NavigationGeometry& geometry);
    ~NavigationMesh();

    // The point of the mesh nearest to `point`, unless it is farther than `maxDistance`.
    std::optional<glm::vec3> NearestPoint(glm::vec3 point, float maxDistance) const;

    // Fills `corners` with the way from `start`, which is the first of at least two corners, to the
    // point nearest to `target` that can be reached. Fails at once, leaving no corners, when the start
    // is off the mesh by more than a walker's radius.
    bool FindPath(glm::vec3 start, glm::vec3 target, std::vector<glm::vec3>& corners) const;

private:
    class Search;

    // Null when there is nowhere to walk.
    std::unique_ptr<Search> _search;
};
