#pragma once

#include "engine/scene/Routine.h"

#include <glm/vec3.hpp>

#include <vector>

// Steers the hero along one journey, round whatever is in the way.
class Walker {
public:
    // Once a frame. The goal may move.
    void StepTowards(glm::vec3 goal);

private:
    void Plan(glm::vec3 from, glm::vec3 goal);
    void CheckProgress(glm::vec3 position);

    // Those still ahead.
    std::vector<glm::vec3> _corners;
    int _frames = 0;
    glm::vec3 _checkedPosition{0};
    int _sidesteps = 0;
    int _sidestepEnd = 0;
};

// Ends, with the keys released, when the hero is within reach of the goal.
Routine WalkTo(glm::vec3 goal, float reach);
