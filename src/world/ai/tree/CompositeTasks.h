#pragma once

#include "world/ai/tree/Task.h"

#include <cstddef>

namespace BehaviourTree {

// Succeeds when all its children have succeeded in turn, and fails with the first that fails. The
// next tick resumes at a child that is running.
class SequenceTask : public Task {
protected:
    void Begin() override { _currentTaskIndex = 0; }
    TaskStatus Run() override { return RunWhile(TaskStatus::Success); }

    // Goes from child to child for as long as they give this answer.
    TaskStatus RunWhile(TaskStatus expected);

private:
    std::size_t _currentTaskIndex = 0;
};

// A sequence that succeeds when all its children fail, and fails with the first that succeeds.
class NotSequenceTask : public SequenceTask {
protected:
    TaskStatus Run() override { return RunWhile(TaskStatus::Failure); }
};

// Answers as the first child that does not fail. Every tick starts at the first child again.
class SelectorTask : public Task {
protected:
    TaskStatus Run() override;
};

// Ticks all its children and is always running, so a selector or a sequence never looks past it.
class ParallelTask : public Task {
protected:
    TaskStatus Run() override;
};

} // namespace BehaviourTree
