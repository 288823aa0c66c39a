#pragma once

#include "base/Ref.h"
#include "world/ai/tree/Blackboard.h"

#include <glm/glm.hpp>

#include <optional>

class ISkillTarget;
namespace Qel {
class Unit;
}

// The records through which the tasks of one unit's tree talk to each other.

// Whom the unit attacks, or flees from.
struct TargetData : IBlackboardData {
    Ref<ISkillTarget> Target;
};

struct AttackData : IBlackboardData {
    double LastAttackTime = 0;
};

// Which kind of task chose a destination.
enum class MovementType { RandomPoint, Retreat, Pursuit, KeepDistance, ConcretePoint, PathPoints };

// A destination task writes the first three; the movement task answers with the last.
struct BlackboardMovementData : IBlackboardData {
    std::optional<glm::vec3> TargetPoint;
    std::optional<::MovementType> MovementType;
    float StopDistance = 0;
    bool DestinationReached = false;
};

// Whom an ally follows.
struct FindAllyData : IBlackboardData {
    Ref<Qel::Unit> AllyUnit;
};
