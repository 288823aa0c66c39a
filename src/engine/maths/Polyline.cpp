/*
 * Measures how far a point lies from a segment, or from a chain of them, by projecting it onto
 * each segment and keeping the shortest distance.
 */
#include "engine/maths/Polyline.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

float DistanceToSegment(glm::vec2 point, glm::vec2 from, glm::vec2 to) {
    const glm::vec2 along = to - from;
    // The floor under the divisor keeps a segment of no length from dividing by zero: share is
    // then 0, which measures to `from`.
    const float share = glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-6f);
    return glm::distance(point, from + along * std::clamp(share, 0.0f, 1.0f));
}

float DistanceToLine(glm::vec2 point, std::span<const glm::vec2> corners) {
    if (corners.size() == 1)
        return glm::distance(point, corners.front());
    float distance = std::numeric_limits<float>::max();
    for (size_t i = 1; i < corners.size(); ++i)
        distance = std::min(distance, DistanceToSegment(point, corners[i - 1], corners[i]));
    return distance;
}
