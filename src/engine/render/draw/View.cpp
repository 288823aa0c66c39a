/*
 * Builds a camera's matrices and frustum planes once, in the constructor, then answers from them
 * where points fall in the picture and whether spheres may be in sight.
 */
#include "engine/render/draw/View.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

View View::Perspective(const glm::mat4& pose, float fieldOfView, float aspect, float near, float far) {
    return {pose, glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, near, far)};
}

View View::Orthographic(const glm::mat4& pose, glm::vec2 halfSize, float near, float far) {
    return {pose, glm::orthoLH_NO(-halfSize.x, halfSize.x, -halfSize.y, halfSize.y, near, far)};
}

View::View(const glm::mat4& pose, const glm::mat4& projection)
    : _pose(pose), _projection(projection), _worldToClip(projection * glm::inverse(pose)) {
    const glm::mat4 rows = glm::transpose(_worldToClip);
    // Even planes bound the low side of an axis and odd ones the high side, with normals pointing
    // inwards. Dividing by the normal's length makes distances world units, which Sees needs to
    // compare them with a radius.
    for (int i = 0; i < 6; ++i) {
        const glm::vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
        _planes[i] = plane / glm::length(glm::vec3(plane));
    }
}

glm::vec3 View::ToViewport(glm::vec3 worldPoint) const {
    const glm::vec4 clip = _worldToClip * glm::vec4(worldPoint, 1);
    const glm::vec2 flat = clip.w != 0 ? glm::vec2(clip) / clip.w : glm::vec2(0);
    return {flat * 0.5f + 0.5f, DepthOf(worldPoint)};
}

glm::vec3 View::ToWorld(glm::vec3 viewportPoint) const {
    // Undoes the projection for either kind of view: w equals the depth in perspective, and 1 in
    // an orthographic view.
    const float w = _projection[2].w * viewportPoint.z + _projection[3].w;
    const glm::vec2 offset =
        (glm::vec2(viewportPoint) * 2.0f - 1.0f) * w / glm::vec2(_projection[0].x, _projection[1].y);
    return _pose * glm::vec4(offset, viewportPoint.z, 1);
}

bool View::Sees(const BoundingSphere& sphere) const {
    return std::ranges::all_of(_planes, [&](const glm::vec4& plane) {
        return glm::dot(glm::vec3(plane), sphere.Centre) + plane.w >= -sphere.Radius;
    });
}
