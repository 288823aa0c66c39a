#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

// How one part differs from its rest pose. The move and the turn are along the axes of its parent.
struct PartPose {
    glm::vec3 Move{0};
    glm::quat Turn{1, 0, 0, 0};
    glm::vec3 Scale{1};
};

// Turns by the shorter way. Normalising a straight mix is much cheaper than a spherical one, and no
// eye tells them apart.
inline PartPose Mix(const PartPose& from, const PartPose& to, float share) {
    const float turnShare = glm::dot(from.Turn, to.Turn) < 0 ? -share : share;
    return {.Move = glm::mix(from.Move, to.Move, share),
            .Turn = glm::normalize(from.Turn * (1 - share) + to.Turn * turnShare),
            .Scale = glm::mix(from.Scale, to.Scale, share)};
}
