#pragma once

#include "engine/render/model/Mesh.h"

#include <glm/glm.hpp>

#include <array>

// A point of view: where it stands, and the volume it sees.
class View {
public:
    // `pose` places an eye that looks along its +z. The field of view is vertical, in degrees.
    static View Perspective(const glm::mat4& pose, float fieldOfView, float aspect, float near, float far);
    static View Orthographic(const glm::mat4& pose, glm::vec2 halfSize, float near, float far);

    glm::vec3 Eye() const { return _pose[3]; }
    glm::vec3 Right() const { return _pose[0]; }
    glm::vec3 Up() const { return _pose[1]; }
    glm::vec3 Forward() const { return _pose[2]; }
    const glm::mat4& WorldToClip() const { return _worldToClip; }

    // In a viewport point, x and y run from 0 to 1 across the picture, and z is the distance in front of
    // the eye, negative behind it.
    glm::vec3 ToViewport(glm::vec3 worldPoint) const;
    glm::vec3 ToWorld(glm::vec3 viewportPoint) const;

    float DepthOf(glm::vec3 worldPoint) const { return glm::dot(worldPoint - Eye(), Forward()); }
    bool Sees(const BoundingSphere& sphere) const;

private:
    View(const glm::mat4& pose, const glm::mat4& projection);

    glm::mat4 _pose;
    glm::mat4 _projection;
    glm::mat4 _worldToClip;
    std::array<glm::vec4, 6> _planes;
};
