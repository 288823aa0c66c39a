#pragma once

#include <glm/vec2.hpp>

#include <span>

float DistanceToSegment(glm::vec2 point, glm::vec2 from, glm::vec2 to);
// To the open line through the corners. One corner is a dot, and none is out of reach.
float DistanceToLine(glm::vec2 point, std::span<const glm::vec2> corners);
