/*
 * Passes every co_await of a routine on to the RoutineRun that drives it, which records what to
 * wait for before the coroutine suspends.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/RoutineScheduler.h"

bool RoutineHandle::IsRunning() const {
    const std::shared_ptr<RoutineRun> run = _run.lock();
    return run && !run->IsOver();
}

void RoutineHandle::Stop() {
    if (const std::shared_ptr<RoutineRun> run = _run.lock())
        run->Stop();
}

void Routine::Suspension::await_resume() const {
    // Runs inside the outer routine as it wakes, so a try block around its co_await can catch what
    // the inner one threw.
    Run.RethrowFailure();
}

void Routine::promise_type::unhandled_exception() {
    _run->Fail(std::current_exception());
}

Routine::Suspension Routine::promise_type::await_transform(RoutineWait wait) {
    _run->Await(wait);
    return {{}, *_run};
}

Routine::Suspension Routine::promise_type::await_transform(Routine&& inner) {
    _run->Await(std::move(inner));
    return {{}, *_run};
}

Routine::Suspension Routine::promise_type::await_transform(const RoutineHandle& other) {
    _run->Await(other);
    return {{}, *_run};
}
