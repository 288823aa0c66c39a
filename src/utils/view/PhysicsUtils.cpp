#include "utils/view/PhysicsUtils.h"

#include "engine/maths/Maths.h"
#include "engine/physics/Physics.h"

glm::vec3 PhysicsUtils::DetectFloor(glm::vec3 originPosition, LayerMask floorMask, float rayCastDistance) {
    // Each ray starts a little behind the point, to find a floor that the point lies on.
    constexpr float RunUp = 0.1f;
    const auto cast = [&](glm::vec3 direction) {
        return Physics::Raycast(originPosition - direction * RunUp, direction, rayCastDistance, floorMask);
    };
    const std::optional<RaycastHit> below = cast(-Axis::Up);
    const std::optional<RaycastHit> above = cast(Axis::Up);
    if (!below && !above)
        return originPosition;
    const float down = below ? below->Distance : rayCastDistance;
    const float up = above ? above->Distance : rayCastDistance;
    return originPosition + Axis::Up * (down < up ? -down : up);
}
