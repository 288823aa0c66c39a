#include "playtest/bot/Walker.h"

#include "engine/navigation/Navigation.h"
#include "playtest/bot/Camp.h"
#include "playtest/bot/Hands.h"
#include "units/unit/GameUnit.h"

namespace {

constexpr int FramesBetweenPlans = 10;
constexpr int FramesBetweenChecks = 30;
constexpr int SidestepFrames = 12;
constexpr float CornerReach = 0.4f;
constexpr float LeastProgress = 0.5f;
// The mesh keeps its distance from obstacles, and the hero need not.
constexpr float FarthestOffMesh = 3;

} // namespace

void Walker::StepTowards(glm::vec3 goal) {
    const glm::vec3 position = Camp::Hero().Position();
    if (_frames % FramesBetweenPlans == 0)
        Plan(position, goal);
    if (_frames % FramesBetweenChecks == 0)
        CheckProgress(position);
    ++_frames;

    while (!_corners.empty() && Camp::Distance(position, _corners.front()) < CornerReach)
        _corners.erase(_corners.begin());
    const glm::vec3 way = (_corners.empty() ? goal : _corners.front()) - position;
    const float swerve = _sidesteps % 2 == 0 ? 100 : -100;
    Hands::Steer(_frames < _sidestepEnd ? AngleAxis(swerve, Axis::Up) * way : way);
}

void Walker::Plan(glm::vec3 from, glm::vec3 goal) {
    // A goal inside an obstacle is approached from the hero's side of it.
    const glm::vec3 nearSide = MoveTowards(goal, from, CornerReach);
    if (Navigation::FindPath(Navigation::NearestPoint(from, FarthestOffMesh).value_or(from), nearSide,
                             _corners))
        _corners.erase(_corners.begin());
}

// Creatures are not on the mesh: a hero who gets nowhere tries to the left and the right in turn.
void Walker::CheckProgress(glm::vec3 position) {
    if (_frames > 0 && Camp::Distance(position, _checkedPosition) < LeastProgress) {
        ++_sidesteps;
        _sidestepEnd = _frames + SidestepFrames;
    }
    _checkedPosition = position;
}

Routine WalkTo(glm::vec3 goal, float reach) {
    Walker walker;
    while (Camp::Distance(Camp::Hero().Position(), goal) > reach) {
        walker.StepTowards(goal);
        co_await NextFrame();
    }
    Hands::Steer({});
}
