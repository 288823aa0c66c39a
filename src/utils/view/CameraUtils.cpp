#include "utils/view/CameraUtils.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

CameraData::CameraData(const Camera& camera)
    : CameraData(camera.Object().Position(), camera.Object().Rotation(), camera.FieldOfView) {}

void CameraUtils::Lerp(const CameraData& from, const CameraData& to, Camera& camera, float t) {
    // A rotation and its negation are the same; the nearer of the two gives the shorter turn.
    const glm::quat end = glm::dot(from.rotation, to.rotation) < 0 ? -to.rotation : to.rotation;
    camera.FieldOfView = ::Lerp(from.fieldOfView, to.fieldOfView, t);
    camera.Object().SetPosition(::Lerp(from.position, to.position, t));
    camera.Object().SetRotation(glm::normalize(glm::lerp(from.rotation, end, Clamp01(t))));
}
