/*
 * Offers the physics queries as free functions and passes them on to the one PhysicsWorld. Raycast
 * becomes a Linecast, so both share the same path into the world.
 */
#include "engine/physics/Physics.h"

#include "engine/maths/Maths.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace {

// Metres. Bullet casts along a line, and a float cannot place a hit on an endless one.
constexpr float LongestRay = 1000;

} // namespace

std::vector<Collider*> Physics::OverlapSphere(glm::vec3 centre, float radius, LayerMask layers) {
    std::vector<Collider*> found;
    OverlapSphere(centre, radius, layers, found);
    return found;
}

void Physics::OverlapSphere(glm::vec3 centre, float radius, LayerMask layers, std::vector<Collider*>& found) {
    PhysicsWorld::Instance().Overlap(centre, radius, layers, found);
}

std::optional<RaycastHit> Physics::Linecast(glm::vec3 from, glm::vec3 to, LayerMask layers) {
    return PhysicsWorld::Instance().Cast(from, to, layers);
}

std::optional<RaycastHit> Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                           LayerMask layers) {
    // Normalizing makes maxDistance count in metres whatever the direction's length: (0, 0, 5)
    // with 20 ends 20 metres ahead. An infinite distance becomes 1000, a negative one 0.
    return Linecast(origin, origin + Normalized(direction) * std::clamp(maxDistance, 0.0f, LongestRay),
                    layers);
}
