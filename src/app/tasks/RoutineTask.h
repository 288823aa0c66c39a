#pragma once

#include "engine/scene/Component.h"

// Timed work on a given host, for callers that poll it. It has nothing to do with the task queue.
class RoutineTask : public Tracked {
public:
    bool IsCompleted = false;
    bool IsRunning = false;

    explicit RoutineTask(Component& behaviour) : _behaviour(&behaviour) {}

    void Run();
    // IsCompleted keeps its value.
    virtual void Kill();

protected:
    virtual ::Routine Routine() = 0;

private:
    ::Routine MainRoutine();

    Ref<Component> _behaviour;
    RoutineHandle _routine;
};

// Waits some scaled seconds.
class WaitTask : public RoutineTask {
public:
    WaitTask(Component& behaviour, float time) : RoutineTask(behaviour), _time(time) {}

private:
    ::Routine Routine() override;

    float _time;
};
