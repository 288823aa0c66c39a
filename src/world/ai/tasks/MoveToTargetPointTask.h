#pragma once

#include "world/ai/tasks/UnitTask.h"

#include <vector>

// Takes the unit to the blackboard's destination, and runs while there is one. In every frame it
// follows the corners of a path over the navigation mesh, veering a little from friends nearby.
class MoveToTargetPointTask : public UnitTask {
public:
    void Init() override;

private:
    TaskStatus Run() override;
    void Update() override;

    bool NeedsPlan(glm::vec3 destination) const;
    // False when the destination is nowhere near the mesh.
    bool Plan(glm::vec3 destination);
    void Steer();
    void Arrive();
    glm::vec3 ApplySeparation(glm::vec3 direction);

    // What the path was planned for, and when, in real time.
    std::optional<glm::vec3> _lastTargetPoint;
    double _lastPathCalculateTime = 0;
    // Whether the last plan worked. After one that did not, the corners are those of the one before.
    bool _havePath = false;
    std::vector<glm::vec3> _corners;
    size_t _targetPathPointIndex = 0;

    // Kept to save allocating them in every frame.
    std::vector<glm::vec3> _newCorners;
};
