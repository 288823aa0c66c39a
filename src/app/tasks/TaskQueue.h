#pragma once

#include "app/tasks/Task.h"

#include <deque>
#include <functional>
#include <vector>

using TaskList = std::vector<std::shared_ptr<Task>>;
using TaskHandler = std::function<void(Task&)>;
using TaskFailureHandler = std::function<void(Task&, const std::exception&)>;

// Runs tasks strictly one after another, and stops for good at the first that fails. It catches
// nothing: an exception reaches whoever made it advance. A running queue needs no owner.
class TaskQueue : public Tracked, public std::enable_shared_from_this<TaskQueue> {
public:
    // Any of these may be empty.
    TaskHandler OnBeforeTaskStart;
    std::function<void()> OnQueueComplete;
    TaskFailureHandler OnQueueFailed;

    void AddTask(std::shared_ptr<Task> task) { _tasks.push_back(std::move(task)); }
    void RunQueue();

private:
    void RunNextTask();
    void OnFailed(Task& task, const std::exception& error);
    void ReleaseCurrent();
    void Retire();

    std::deque<std::shared_ptr<Task>> _tasks;
    std::shared_ptr<Task> _current;
};

namespace TasksExtensions {

// Starts at once; each task is injected just before it runs.
std::shared_ptr<TaskQueue> RunTasksListAsQueue(const TaskList& tasks, std::function<void()> onQueueComplete,
                                               TaskFailureHandler onQueueFailed,
                                               TaskHandler onTaskCompleted = {});

// At most one of the handlers is called, once.
void RunTask(const std::shared_ptr<Task>& task, std::function<void()> onComplete, TaskFailureHandler onFail);
void RunTask(const std::shared_ptr<Task>& task, TaskHandler onComplete, TaskFailureHandler onFail);

} // namespace TasksExtensions
