/*
 * Turns the blackboard's destination into steering. Run only tells the tree whether there is a
 * destination, while Update, called in every frame, plans a path when needed and walks its
 * corners. Plan fills the corners, Steer sets the direction or moves on to the next corner, and
 * Arrive stops the unit and sets DestinationReached, which the tasks that choose destinations wait
 * for.
 */
#include "world/ai/tasks/MoveToTargetPointTask.h"

#include "engine/navigation/Navigation.h"
#include "engine/scene/Time.h"
#include "units/unit/Unit.h"
#include "units/unit/UnitMovementController.h"
#include "world/ai/Crowd.h"

namespace {

constexpr float SmallestDestinationMove = 0.1f;
constexpr float PathRecalculateTime = 4;
constexpr float MeshSearchDistance = 10;
constexpr float CornerReach = 0.5f;
constexpr float SeparationRadius = 5;
constexpr float SeparationIntensity = 0.15f;

} // namespace

void MoveToTargetPointTask::Init() {
    // A unit that has had no order yet counts as arrived; otherwise RandomPointDestinationTask
    // would wait for an arrival and never pick its first point.
    Movement().DestinationReached = true;
    SetIsUpdated(true);
}

TaskStatus MoveToTargetPointTask::Run() {
    if (Movement().TargetPoint)
        return TaskStatus::Running;
    Movement().MovementType.reset();
    return TaskStatus::Failure;
}

void MoveToTargetPointTask::Update() {
    const Qel::Unit& unit = Unit();
    // Steer and Arrive use the movement controller unchecked, so this test has to come before
    // both.
    if (!Movement().TargetPoint || !unit.MovementController() || unit.IsDead() || unit.IsCasting())
        return;

    const glm::vec3 destination = *Movement().TargetPoint;
    if (NeedsPlan(destination) && !Plan(destination)) {
        Movement().TargetPoint.reset();
        Arrive();
    } else if (!_corners.empty()) {
        Steer();
    }
}

bool MoveToTargetPointTask::NeedsPlan(glm::vec3 destination) const {
    if (!_havePath || !_lastTargetPoint)
        return true;
    // Compared with the point last planned for, not that of the last frame, so slow drift adds up:
    // after steps of 0.04 the shifts are 0.04, 0.08 and 0.12, and the third brings a new plan.
    if (SqrMagnitude(destination - *_lastTargetPoint) >= SmallestDestinationMove * SmallestDestinationMove)
        return true;
    return !Movement().DestinationReached &&
           Time::UnscaledNow() - _lastPathCalculateTime >= PathRecalculateTime;
}

bool MoveToTargetPointTask::Plan(glm::vec3 destination) {
    const std::optional<glm::vec3> goal = Navigation::NearestPoint(destination, MeshSearchDistance);
    // Keeps the destination as asked for, not its nearest point on the mesh. NeedsPlan compares
    // against the former, so a point lying 3 off the mesh would otherwise bring a new plan in
    // every frame.
    _lastTargetPoint = goal ? std::optional(destination) : std::nullopt;
    if (!goal)
        return false;

    const glm::vec3 position = Unit().Position();
    _havePath = Navigation::FindPath(position, *goal, _newCorners);
    if (!_havePath) {
        // The unit itself may stand off the mesh, so a second try starts from the nearest point on
        // it.
        const std::optional<glm::vec3> start = Navigation::NearestPoint(position, MeshSearchDistance);
        _havePath = start && Navigation::FindPath(*start, *goal, _newCorners);
    }

    _lastPathCalculateTime = Time::UnscaledNow();
    if (_havePath) {
        _corners.swap(_newCorners);
        // Corner 0 is the start. Steer indexes the corners unchecked, so a path that was found
        // must have at least two.
        _targetPathPointIndex = 1;
    }
    return true;
}

void MoveToTargetPointTask::Steer() {
    // With three corners, index 1 gives 2 >= 3, so CornerReach applies; index 2 gives 3 >= 3, and
    // StopDistance decides the arrival.
    const bool isLastCorner = _targetPathPointIndex + 1 >= _corners.size();
    const float reach = isLastCorner ? Movement().StopDistance : CornerReach;
    const glm::vec3 offset = _corners[_targetPathPointIndex] - Unit().Position();

    if (SqrMagnitude(offset) >= reach * reach) {
        const glm::vec3 direction = ApplySeparation(Normalized(offset));
        UnitMovementController& controller = *MovementController();
        controller.desiredDirection2D = {direction.x, direction.z};
        controller.separateFacing = false;
        Movement().DestinationReached = false;
    } else if (isLastCorner) {
        Arrive();
    } else {
        // A chase plans anew in every frame, so waiting for the next would mean never getting past this
        // corner.
        ++_targetPathPointIndex;
        Steer();
    }
}

void MoveToTargetPointTask::Arrive() {
    MovementController()->desiredDirection2D = {0, 0};
    Movement().DestinationReached = true;
}

glm::vec3 MoveToTargetPointTask::ApplySeparation(glm::vec3 direction) {
    const glm::vec3 push = Crowd::OfThisFrame().PushOn(Unit(), SeparationRadius);
    // Turns the heading by at most 15% of the angle towards the push. A push of length 1 or more
    // at a right angle turns it by 13.5 degrees, one straight back by 27.
    const float share = std::min(glm::length(push), 1.0f) * SeparationIntensity;
    const glm::vec3 axis = Normalized(glm::cross(direction, push));
    // Pushed straight back, it has no side to prefer.
    return AngleAxis(AngleBetween(direction, push) * share, axis == glm::vec3(0) ? Axis::Up : axis) *
           direction;
}
