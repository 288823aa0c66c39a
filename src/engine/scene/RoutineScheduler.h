#pragma once

#include "base/Ref.h"
#include "engine/scene/Routine.h"

#include <vector>

class Component;

// One started routine: the chain of coroutines that wait for each other, and what the innermost waits for.
class RoutineRun {
public:
    // A run with no host lasts for as long as its owner.
    RoutineRun(Routine routine, Component* host);

    bool IsOver() const;
    bool IsDue(bool atEndOfFrame) const;
    // Runs up to the next wait.
    void Resume();
    void Stop();

    // Called from inside the running coroutine.
    void Await(RoutineWait wait);
    void Await(Routine inner);
    void Await(RoutineHandle other);
    void Fail(std::exception_ptr exception) { _exception = std::move(exception); }
    void RethrowFailure();

private:
    void LogFailure();

    std::vector<Routine> _chain;
    Ref<Component> _host;
    bool _isHosted;
    uint32_t _hostGeneration;
    RoutineWait::Kind _waitsFor = RoutineWait::Kind::None;
    int64_t _waitsSinceFrame = 0;
    double _wakeTime = 0;
    RoutineHandle _awaited;
    std::exception_ptr _exception;
    bool _isResuming = false;
    bool _isStopped = false;
};

// Resumes the started routines, in the order in which they were started.
namespace RoutineScheduler {

RoutineHandle Start(Routine routine, Component* host);
void ResumeDue();
void ResumeAtEndOfFrame();
void StopAll();

} // namespace RoutineScheduler
