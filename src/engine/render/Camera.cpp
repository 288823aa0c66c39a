/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen. Each
 * conversion builds a View from the object's current pose, so nothing has to be refreshed after a
 * move. The screen forms only scale x and y by the pixel size and leave z, the distance, alone.
 */
#include "engine/render/Camera.h"

#include "base/Global.h"
#include "engine/render/Screen.h"
#include "engine/render/draw/View.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace {

Global<std::vector<Camera*>> cameras;

} // namespace

Camera* Camera::Main() {
    const auto main = std::ranges::find_if(
        *cameras, [](const Camera* camera) { return camera->Object().Tag() == "MainCamera"; });
    return main != cameras->end() ? *main : nullptr;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> ordered = *cameras;
    // Being stable, the sort leaves cameras of equal depth in the order in which they were
    // enabled.
    std::ranges::stable_sort(ordered, {}, &Camera::Depth);
    return ordered;
}

glm::ivec2 Camera::PixelSize() const {
    return Screen::Size();
}

float Camera::Aspect() const {
    const glm::vec2 size = PixelSize();
    return size.x / size.y;
}

float Camera::VerticalFieldOfView(float aspect) const {
    if (FieldOfViewAcross <= 0 || aspect <= 0)
        return FieldOfView;
    // With 60 degrees across and an aspect of 0.5, this gives about 98 degrees of height. At an
    // aspect of 2 it gives about 32, so a FieldOfView of 40 wins.
    const float across = std::atan(std::tan(glm::radians(FieldOfViewAcross) / 2) / aspect);
    return std::max(FieldOfView, glm::degrees(across) * 2);
}

View Camera::GetView(float aspect) const {
    glm::mat4 pose = glm::mat4_cast(Object().Rotation());
    pose[3] = glm::vec4(Object().Position(), 1);
    if (Orthographic)
        return View::Orthographic(pose, glm::vec2(aspect, 1) * OrthographicSize, Near, Far);
    return View::Perspective(pose, VerticalFieldOfView(aspect), aspect, Near, Far);
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 point) const {
    return GetView(Aspect()).ToViewport(point);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 point) const {
    return WorldToViewportPoint(point) * glm::vec3(PixelSize(), 1);
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 point) const {
    return GetView(Aspect()).ToWorld(point);
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 point) const {
    return ViewportToWorldPoint(point / glm::vec3(PixelSize(), 1));
}

Ray Camera::ScreenPointToRay(glm::vec2 point) const {
    // The same pixel taken at Near and at Far gives two points on the ray, which works for both
    // kinds of projection.
    const glm::vec3 origin = ScreenToWorldPoint({point, Near});
    return {origin, Normalized(ScreenToWorldPoint({point, Far}) - origin)};
}

void Camera::OnEnable() {
    cameras->push_back(this);
}

void Camera::OnDisable() {
    std::erase(*cameras, this);
}
