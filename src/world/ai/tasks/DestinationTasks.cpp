/*
 * Chooses where a unit goes and writes that to the blackboard as a point, a movement type and a
 * stop distance, with the gait set on the movement controller. MoveToTargetPointTask reads the
 * order, walks it and reports back through DestinationReached, which the path and wander tasks use
 * to move on to their next point. Success can also mean that the current destination was left as
 * it is.
 */
#include "world/ai/tasks/DestinationTasks.h"

#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "units/unit/Unit.h"
#include "units/unit/UnitMovementController.h"
#include "utils/scene/Extensions.h"
#include "world/ai/tasks/ActionTasks.h"

// Changes how the unit moves but not where to, so wandering can refresh its manner at every tick
// without choosing a new point.
void DestinationTask::SetManner(MovementType type, float stopDistance, Gait gait) const {
    using Modes = UnitMovementController::Modes;
    Movement().MovementType = type;
    Movement().StopDistance = stopDistance;
    if (UnitMovementController* controller = MovementController())
        controller->desiredMode = gait == Gait::Walk ? Modes::Walk : Modes::Run;
}

TaskStatus DestinationTask::GoTo(glm::vec3 point, MovementType type, float stopDistance, Gait gait) const {
    Movement().TargetPoint = point;
    SetManner(type, stopDistance, gait);
    return TaskStatus::Success;
}

TaskStatus PointDestinationTask::Run() {
    if (!_parameters->Point)
        return TaskStatus::Failure;
    // WorkTask takes the type ConcretePoint as its sign that the unit has come to its work point.
    return GoTo(_parameters->Point->Position(), MovementType::ConcretePoint, _parameters->StopDistance,
                GaitOf(_parameters->Walk));
}

TaskStatus PursueTargetTask::Run() {
    if (!Target())
        return TaskStatus::Failure;
    const glm::vec3 target = Target()->Transform().Position();
    // The offset points from the target back to the unit, so the chase ends short of it: from (0,
    // 0, 0) to a target at (10, 0, 0) with an offset of 1.5, the unit heads for (8.5, 0, 0).
    const glm::vec3 offset = Normalized(Unit().Position() - target) * _parameters->MovementPointOffset;
    return GoTo(target + offset, MovementType::Pursuit, _parameters->StopDistance, Gait::Run);
}

TaskStatus FollowTask::Run() {
    const Ref<Qel::Unit>& ally = _allyData->AllyUnit;
    if (!ally)
        return TaskStatus::Failure;
    if (Target() && Target()->IsAlive())
        return TaskStatus::Success;
    return GoTo(PlaceBeside(*ally), MovementType::Pursuit, _parameters->StopDistance, Gait::Run);
}

TaskStatus KeepTargetOnDistanceTask::Run() {
    if (!Target())
        return TaskStatus::Failure;
    const glm::vec3 target = Target()->Transform().Position();
    const glm::vec3 away = Unit().Position() - target;
    if (const float distance = glm::length(away);
        distance >= _parameters->ComfortRadiusMin && distance <= _parameters->ComfortRadiusMax)
        return TaskStatus::Success;

    // With a ring of 6 to 10, a unit at distance 4 or 13 heads for distance 8 on its own side of
    // the target. Aiming at the middle rather than the edge keeps a small step by the target from
    // sending it off again.
    const float comfort = (_parameters->ComfortRadiusMin + _parameters->ComfortRadiusMax) / 2;
    return GoTo(target + Normalized(away) * comfort, MovementType::KeepDistance, _parameters->StopDistance,
                Gait::Run);
}

TaskStatus RetreatFromTargetTask::Run() {
    if (!Target())
        return TaskStatus::Failure;
    // Height is dropped so that the flight stays level. From (3, 1, 0), with a target at (0, 5, 0)
    // and a RetreatDist of 6, the direction is (1, 0, 0) and the point (9, 1, 0).
    const glm::vec3 away =
        Normalized((Unit().Position() - Target()->Transform().Position()) * glm::vec3(1, 0, 1));
    const glm::vec3 point = Unit().Position() + away * _parameters->RetreatDist;
    return GoTo(point, MovementType::Retreat, Movement().StopDistance, Gait::Run);
}

TaskStatus PathPointsDestinationTask::Run() {
    auto& path = *_parameters;
    if (path.PathPoints.empty())
        return TaskStatus::Failure;

    const size_t last = path.PathPoints.size() - 1;
    size_t& index = path.CurrnetPointIndex;
    // The path may have become shorter than the stored index; the check for an empty path above
    // keeps last from wrapping round.
    index = std::min(index, last);
    if (Movement().DestinationReached && (index < last || path.Loop)) {
        index = index < last ? index + 1 : 0;
        // Or the next tick, should it come before the next step, would skip this point.
        Movement().DestinationReached = false;
    } else if (Movement().DestinationReached) {
        // Reached only at the last point of a path that does not loop. With three points that is
        // index 2, and from then on the task fails at every tick, though the last point stays the
        // destination.
        path.PathPassed = true;
    }

    const float stopDistance = index == last ? path.StopDistance : path.PathPointReachDistance;
    GoTo(path.PathPoints[index]->Position(), MovementType::PathPoints, stopDistance, GaitOf(path.Walk));
    return path.PathPassed ? TaskStatus::Failure : TaskStatus::Success;
}

void RandomPointDestinationTask::Init() {
    // The centre moves up to the unit's own parent and keeps its place in the world. Left as a
    // child of the unit, it would carry the wander area along with it.
    if (_parameters->ReleaseAreaCenter && _parameters->AreaCenter)
        _parameters->AreaCenter->SetParent(Unit().Object().Parent(), Keep::World);
    DrawWait();
}

TaskStatus RandomPointDestinationTask::Run() {
    if (!_parameters->AreaCenter)
        return TaskStatus::Failure;
    SetManner(MovementType::RandomPoint, _parameters->StopDistance, GaitOf(_parameters->Walk));
    if (!Movement().DestinationReached)
        return TaskStatus::Success;

    // The arrival is noted once per stop. Noting it again at later ticks would put off the end of
    // the wait for ever.
    if (!_isWaiting) {
        _pointReachedTime = Time::Now();
        DrawWait();
    }
    if (Time::Now() - _pointReachedTime >= _waitTime) {
        const glm::vec2 offset = Random::Generator().InsideUnitCircle() * _parameters->AreaRadius;
        Movement().TargetPoint = _parameters->AreaCenter->Position() + Extensions::ToVector3XZ(offset);
        _isWaiting = false;
    }
    return TaskStatus::Success;
}

void RandomPointDestinationTask::Dispose() {
    DestinationTask::Dispose();
    // A centre that was left behind would otherwise outlast its unit, one more with every respawn.
    if (_parameters->ReleaseAreaCenter && _parameters->AreaCenter)
        Destroy(*_parameters->AreaCenter);
}

void RandomPointDestinationTask::DrawWait() {
    const bool waits = Random::Value() <= _parameters->WaitAtPointChance;
    // No wait means a time of 0, so Run picks the next point in the same tick. With a wait of 3
    // seconds, _isWaiting stays set until a tick at least 3 seconds after arrival picks one.
    _waitTime = waits ? Random::Range(_parameters->RandomWaitTime) : 0;
    _isWaiting |= waits;
}
