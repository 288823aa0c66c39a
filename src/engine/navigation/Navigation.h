#pragma once

#include <glm/vec3.hpp>

#include <optional>
#include <vector>

// Path finding in the current scene. Its mesh is built when the scene loads, with the settings in
// "Engine/Navigation", from the obstacles and the solid colliders that belong to no body. Those that
// are switched off count too: a felled tree grows back, and a plot gets its building.
namespace Navigation {

// Builds the mesh anew, for a scene that was put together after it loaded.
void Rebuild();

// The point of the mesh nearest to `point`, unless it is farther than `maxDistance`.
std::optional<glm::vec3> NearestPoint(glm::vec3 point, float maxDistance);

// Fills `corners` with the way from `start`, which is the first of at least two corners, to the point
// nearest to `target` that can be reached. Fails at once, leaving no corners, for a start off the mesh.
bool FindPath(glm::vec3 start, glm::vec3 target, std::vector<glm::vec3>& corners);

} // namespace Navigation
