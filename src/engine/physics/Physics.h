#pragma once

#include "engine/scene/Layers.h"

#include <glm/vec3.hpp>

#include <optional>
#include <vector>

class Collider;

struct RaycastHit {
    ::Collider* Collider = nullptr;
    glm::vec3 Point{0};
    glm::vec3 Normal{0};
    float Distance = 0;
};

// Questions about the enabled colliders. The answers see them where the last fixed step left them,
// but one that has been switched on or resized since is seen as it is now.
namespace Physics {

// The colliders, triggers too, that reach into a sphere, the oldest first.
std::vector<Collider*> OverlapSphere(glm::vec3 centre, float radius, LayerMask layers = LayerMask::All());
// The same, in place of the contents of a list that can be reused.
void OverlapSphere(glm::vec3 centre, float radius, LayerMask layers, std::vector<Collider*>& found);

// The first solid collider on the way, not counting any that the start lies in.
std::optional<RaycastHit> Linecast(glm::vec3 from, glm::vec3 to, LayerMask layers = LayerMask::All());
std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                  LayerMask layers = LayerMask::All());

} // namespace Physics
