/*
 * Wraps a derived class's routine in one that sets the two flags around it, so that a poller can
 * tell finished work from running work.
 */
#include "app/tasks/RoutineTask.h"

#include "base/ClassName.h"
#include "base/Log.h"

void RoutineTask::Run() {
    Log::Info("{}.Run()", ClassName(typeid(*this)));
    _routine = _behaviour->StartRoutine(MainRoutine());
}

void RoutineTask::Kill() {
    _routine.Stop();
    IsRunning = false;
}

Routine RoutineTask::MainRoutine() {
    IsCompleted = false;
    IsRunning = true;
    co_await Routine();
    IsRunning = false;
    IsCompleted = true;
}

Routine WaitTask::Routine() {
    co_await Seconds(_time);
}
