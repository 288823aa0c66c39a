#pragma once

#include "engine/maths/Maths.h"

class Camera;

// Where a camera is and how wide it sees. A camera converts to it, so either can be blended.
struct CameraData {
    CameraData(glm::vec3 position, glm::quat rotation, float fieldOfView)
        : position(position), rotation(rotation), fieldOfView(fieldOfView) {}
    CameraData(const Camera& camera);

    glm::vec3 position;
    glm::quat rotation;
    float fieldOfView; // vertical, in degrees
};

namespace CameraUtils {

// Puts `camera` between two views; t is clamped to [0, 1].
void Lerp(const CameraData& from, const CameraData& to, Camera& camera, float t);

} // namespace CameraUtils
