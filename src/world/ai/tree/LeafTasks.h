#pragma once

#include "world/ai/tree/Task.h"

#include <functional>
#include <string>

namespace BehaviourTree {

// Writes its message to the log and succeeds.
class LogTask : public Task {
public:
    std::string Message;

protected:
    TaskStatus Run() override;
};

// Runs until `Delay` seconds of game time have passed since it was entered.
class WaitTask : public Task {
public:
    float Delay = 0;

protected:
    void Begin() override;
    TaskStatus Run() override;

private:
    double _currentDelay = 0;
    double _lastTimeStamp = 0;
};

// Runs until the condition holds, and fails when it has none.
class WaitUntilTask : public Task {
public:
    std::function<bool()> Condition;

protected:
    TaskStatus Run() override;
};

} // namespace BehaviourTree
