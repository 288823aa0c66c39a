/*
 * Sends markers from a path's first point to its last and circles another one above the spawner.
 * Activate() starts an endless Emit() routine and a circling effect for its path. Each marker then
 * moves itself in OnFrame(), where a guide point goes ahead and a spring pulls the object after
 * it. DeActivate() ends the routines and the circling effects.
 */
#include "world/night/PathHighlighter.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace {

constexpr float LingerSeconds = 5;
constexpr float CirclingHeight = 1;

// One step of a critically damped spring, which gets to its target in about `smoothTime` and never past it.
glm::vec3 SmoothDamp(glm::vec3 position, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                     float seconds) {
    // The floor keeps a smooth time of zero from dividing by zero; a time of 0.4 gives a rate of 5
    // per second.
    const float rate = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-rate * seconds);
    const glm::vec3 offset = position - target;
    const glm::vec3 drift = (velocity + rate * offset) * seconds;
    velocity = (velocity - rate * drift) * decay;
    return target + (offset + drift) * decay;
}

} // namespace

void PathHighlighterEffect::SetPath(std::vector<Ref<SceneObject>> points) {
    _points = std::move(points);
    _pointIndex = 0;
    _targetPosition = _points.at(0)->Position();
}

void PathHighlighterEffect::OnFrame() {
    // The flag lets the removal be ordered only once; the delay gives the trailing marker time to
    // draw near the last point.
    if (IsFinished() && !std::exchange(_readyForDestroy, true))
        Destroy(Object(), LingerSeconds);
    if (_points.empty())
        return;

    _targetPosition = MoveTowards(_targetPosition, NextTarget(), _speed * Time::DeltaTime());
    Object().SetPosition(
        SmoothDamp(Object().Position(), _targetPosition, _velocity, _smoothTime, Time::DeltaTime()));
}

glm::vec3 PathHighlighterEffect::NextTarget() {
    if (IsFinished())
        return _points.back()->Position();
    // Passes over, in one call, successive points that the guide is already near enough to.
    for (; !IsFinished(); ++_pointIndex) {
        const glm::vec3 point = _points[_pointIndex]->Position();
        if (glm::distance(_targetPosition, point) >= _targetDistance)
            return point;
    }
    return _targetPosition;
}

void SpawnerHighlightEffect::OnFrame() {
    const double angle = Time::Now() * _speed;
    Object().SetPosition(_spawnerPosition +
                         glm::vec3(std::cos(angle) * _radius, CirclingHeight, std::sin(angle) * _radius));
}

void PathHighlighter::Activate(std::vector<Ref<SceneObject>> points) {
    const glm::vec3 start = points.at(0)->Position();
    // The start is read before this line because the list is moved away here; the routine takes
    // the points by value, since it outlives this call.
    StartRoutine(Emit(std::move(points)));

    SpawnerHighlightEffect& effect = Instantiate(*_spawnerEffectTemplate, start, NoRotation);
    effect.SetSpawnerPosition(start);
    _allSpawnerEffects.emplace_back(&effect);
}

void PathHighlighter::DeActivate() {
    StopAllRoutines();
    for (const Ref<SpawnerHighlightEffect>& effect : std::exchange(_allSpawnerEffects, {})) {
        if (effect)
            Destroy(effect->Object());
    }
}

Routine PathHighlighter::Emit(std::vector<Ref<SceneObject>> points) {
    while (true) {
        Instantiate(*_highlighterTemplate, points.front()->Position(), NoRotation).SetPath(points);
        co_await Seconds(_spawnPeriod);
    }
}
