/*
 * Drives each started coroutine through a run that keeps a stack of nested routines, of which the
 * last is the one to resume. Start runs a routine at once up to its first wait; later passes poll
 * the shared list and resume the runs whose wait has ended. Finished runs stay listed until the
 * pass at the end of the frame drops them.
 */
#include "engine/scene/RoutineScheduler.h"

#include "base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace {

using Kind = RoutineWait::Kind;

// Keeps the rounding of a float duration from costing a frame.
constexpr double WakeTolerance = 1e-5;

using Runs = std::vector<std::shared_ptr<RoutineRun>>;
Global<Runs> runs;

void ResumeRuns(bool atEndOfFrame) {
    // Routines that start meanwhile are appended, so this goes by index.
    const size_t count = runs->size();
    for (size_t i = 0; i < count; ++i) {
        if (RoutineRun& run = *(*runs)[i]; run.IsDue(atEndOfFrame))
            run.Resume();
    }
}

// A run can be over through its owner or host alone, with coroutines still on its chain. Stopping
// it here destroys their locals while the list may still grow, before the erase goes through it.
void DropFinished() {
    for (size_t i = 0; i < runs->size(); ++i) {
        if (RoutineRun& run = *(*runs)[i]; run.IsOver())
            run.Stop();
    }
    std::erase_if(*runs, [](const auto& run) { return run->IsOver(); });
}

} // namespace

RoutineRun::RoutineRun(Routine routine, Component* host)
    : _host(host), _isHosted(host), _hostGeneration(host ? host->_routineGeneration : 0) {
    Await(std::move(routine));
}

bool RoutineRun::IsOver() const {
    if (_isStopped || _chain.empty())
        return true;
    // A run started at generation 2 is over once its host counts 3, so the host needs no list of
    // its runs.
    if (_isHosted && (!_host || _host->_routineGeneration != _hostGeneration))
        return true;
    return std::ranges::any_of(_chain, [](const Routine& routine) {
        const Routine::promise_type& promise = routine._frame.promise();
        return promise._isOwned && promise._owner.expired();
    });
}

bool RoutineRun::IsDue(bool atEndOfFrame) const {
    if (const Component* host = _host.Get(); host && host->IsBeingDestroyed())
        return false;
    if (atEndOfFrame)
        return _waitsFor == Kind::EndOfFrame;
    // A wait that began in this frame is not due in it, so even Seconds(0) lasts into the next
    // one.
    if (_waitsSinceFrame == Time::FrameCount())
        return false;

    switch (_waitsFor) {
    case Kind::Frame:
        return true;
    case Kind::Seconds:
        return Time::Now() >= _wakeTime;
    case Kind::RealSeconds:
        return Time::UnscaledNow() >= _wakeTime;
    case Kind::Routine:
        return !_awaited.IsRunning();
    default:
        return false;
    }
}

void RoutineRun::Resume() {
    _isResuming = true;
    _waitsFor = Kind::None;
    // Goes round again without a wait when the innermost routine has ended and its caller
    // continues, or when a newly awaited routine has been pushed and must begin.
    while (_waitsFor == Kind::None && !IsOver()) {
        const Routine::Frame innermost = _chain.back()._frame;
        innermost.resume();
        if (innermost.done())
            _chain.pop_back();
    }
    _isResuming = false;

    // Still set when no outer routine was resumed to take the exception over.
    if (_exception)
        LogFailure();
    if (IsOver())
        Stop();
}

void RoutineRun::Stop() {
    // A coroutine cannot be destroyed while it runs, so a stop from inside only sets the flag, and
    // Resume calls this again afterwards.
    _isStopped = true;
    if (_isResuming)
        return;
    // Destroying a coroutine destroys its locals, and they may well stop this run again.
    for (std::vector<Routine> chain = std::exchange(_chain, {}); !chain.empty();)
        chain.pop_back();
}

void RoutineRun::Await(RoutineWait wait) {
    _waitsFor = wait.For;
    _waitsSinceFrame = Time::FrameCount();
    _wakeTime =
        (wait.For == Kind::RealSeconds ? Time::UnscaledNow() : Time::Now()) + wait.Duration - WakeTolerance;
}

void RoutineRun::Await(Routine inner) {
    inner._frame.promise()._run = this;
    _chain.push_back(std::move(inner));
}

void RoutineRun::Await(RoutineHandle other) {
    // When the other routine is already over, no wait is set and the loop in Resume continues at
    // once.
    if (other.IsRunning())
        Await(RoutineWait{Kind::Routine});
    _awaited = std::move(other);
}

void RoutineRun::RethrowFailure() {
    if (_exception)
        std::rethrow_exception(std::exchange(_exception, {}));
}

void RoutineRun::LogFailure() {
    try {
        RethrowFailure();
    } catch (...) {
        Log::CurrentException(_host ? "A routine of " + _host->Describe() : "A delayed call");
    }
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* host) {
    const auto run = std::make_shared<RoutineRun>(std::move(routine), host);
    runs->push_back(run);
    run->Resume();
    return RoutineHandle(run);
}

void RoutineScheduler::ResumeDue() {
    ResumeRuns(false);
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    ResumeRuns(true);
    DropFinished();
}

void RoutineScheduler::StopAll() {
    for (const auto& run : std::exchange(*runs, {}))
        run->Stop();
}
