#pragma once

#include "base/Event.h"

#include <exception>
#include <memory>
#include <string>

// One step of start-up or of a scene switch. It finishes inside Run or later, from a routine.
class Task : public Tracked, public std::enable_shared_from_this<Task> {
public:
    Event<Task&> OnComplete;
    Event<Task&, const std::exception&> OnFailed;

    // Called just before Run, so that the task sees all that earlier tasks have registered.
    virtual void Inject() {}
    virtual void Run() = 0;

    // The name of the task's class, for the log.
    std::string ToString() const;

protected:
    // The rest of the task's list runs inside this call, as far as it can without waiting.
    void Complete();
    void Fail(const std::exception& error);
};

// A task whose work is one call.
class AutoCompletedTask : public Task {
public:
    void Run() final;

protected:
    virtual void AutoCompletedRun() = 0;
};
