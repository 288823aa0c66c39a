#pragma once

#include "engine/scene/Layers.h"

#include <glm/glm.hpp>

namespace PhysicsUtils {

// Moves a point straight down or up to the nearer floor, and a tenth of a unit into it. With no
// floor within the distance the point stays where it is.
glm::vec3 DetectFloor(glm::vec3 originPosition, LayerMask floorMask, float rayCastDistance);

} // namespace PhysicsUtils
