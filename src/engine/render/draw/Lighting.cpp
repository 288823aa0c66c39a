#include "engine/render/draw/Lighting.h"

#include <limits>

namespace {

// Shadows are expected to fall between the ground and this height.
constexpr float ReceiverHeight = 6;
// How far towards the sun a thing may stand and still cast a shadow into the view.
constexpr float CasterReach = 40;
constexpr float SizeStep = 2;

glm::mat3 AxesLookingAlong(glm::vec3 forward, glm::vec3 preferredRight) {
    const bool usable = glm::abs(glm::dot(forward, preferredRight)) < 0.999f;
    const glm::vec3 up = glm::normalize(glm::cross(forward, usable ? preferredRight : glm::vec3(0, 1, 0)));
    return {glm::cross(up, forward), up, forward};
}

// Where a corner ray of the view comes down to `height`, or the point at `distance` if that is nearer.
glm::vec3 CornerAtHeight(const View& view, glm::vec2 corner, float height, float distance) {
    const glm::vec3 start = view.ToWorld({corner, 0});
    const glm::vec3 end = view.ToWorld({corner, distance});
    if (start.y <= height)
        return start;
    return end.y >= height ? end : glm::mix(start, end, (start.y - height) / (start.y - end.y));
}

} // namespace

View FitShadowView(const View& view, glm::vec3 toSun, float distance, int texels) {
    const glm::mat3 axes = AxesLookingAlong(-toSun, view.Right());
    glm::vec3 least(std::numeric_limits<float>::max());
    glm::vec3 most = -least;
    for (const glm::vec2 corner : {glm::vec2(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
        for (const float height : {0.0f, ReceiverHeight}) {
            const glm::vec3 point = CornerAtHeight(view, corner, height, distance) * axes;
            least = glm::min(least, point);
            most = glm::max(most, point);
        }
    }

    const glm::vec2 size = (glm::ceil(glm::vec2(most - least) / SizeStep) + 1.0f) * SizeStep;
    const glm::vec2 texel = size / static_cast<float>(texels);
    const glm::vec2 centre = glm::round(glm::vec2(least + most) / 2.0f / texel) * texel;
    glm::mat4 pose(axes);
    pose[3] = glm::vec4(axes * glm::vec3(centre, least.z - CasterReach), 1);
    return View::Orthographic(pose, size / 2.0f, 0, most.z - least.z + CasterReach + ReceiverHeight);
}
