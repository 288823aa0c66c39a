/*
 * Sends a component's life callbacks and starts its routines. Before creation SetEnabled only
 * records the flag; afterwards Reconcile compares the state the component should have with the one
 * it has, and sends the difference through Call.
 */
#include "engine/scene/Component.h"

#include "base/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneGraph.h"

namespace {

Routine DelayedCall(const Component& /*owner*/, double seconds, std::function<void()> callback) {
    co_await Seconds(seconds);
    callback();
}

} // namespace

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    if (_isCreated)
        Reconcile();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_object->IsActiveInHierarchy())
        return RoutineScheduler::Start(std::move(routine), this);
    // An object on its way out refuses routines silently; the caller gets an empty handle either
    // way.
    if (!IsBeingDestroyed())
        Log::Warning("A routine cannot start on the inactive {}", Describe());
    return {};
}

RoutineHandle Component::CallLater(double seconds, std::function<void()> callback) {
    return RoutineScheduler::Start(DelayedCall(*this, seconds, std::move(callback)), nullptr);
}

std::string Component::Describe() const {
    return fmt::format("{} on {}", _type ? _type->Name : "component", _object->Path());
}

void Component::Reconcile() {
    if (!_isCreated && !_isDying && _object->IsActiveInHierarchy()) {
        // Set before the callback, so that a Reconcile from within OnCreate does not create it
        // twice.
        _isCreated = true;
        SceneGraph::Instance().Enlist(*this);
        Call(&Component::OnCreate);
    }

    // Worked out only now, because OnCreate may have changed the flags or the tree.
    const bool shouldBeLive = _isEnabled && !_isDying && _object->IsActiveInHierarchy();
    if (shouldBeLive == _isLive)
        return;
    // Also changed ahead of its callback, so a nested Reconcile compares against the new state.
    _isLive = shouldBeLive;
    if (_isLive && !_isStarted)
        SceneGraph::Instance().ScheduleStart(*this);
    Call(_isLive ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Call(void (Component::*callback)()) {
    try {
        (this->*callback)();
    } catch (...) {
        Log::CurrentException(Describe());
    }
}
