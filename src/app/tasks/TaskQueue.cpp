/*
 * Walks a list of tasks by chaining on their events: a task's OnComplete calls RunNextTask, which
 * detaches from that task, pops the next one and runs it. A task that completes inside Run
 * therefore starts its successor deeper in the same call stack. When the list is empty or a task
 * fails, the queue leaves the global list before its final handler is called.
 */
#include "app/tasks/TaskQueue.h"

namespace {

// Shares ownership of running queues, so that one whose caller drops the returned pointer lives
// until Retire.
Global<std::vector<std::shared_ptr<TaskQueue>>> runningQueues;

} // namespace

void TaskQueue::RunQueue() {
    runningQueues->push_back(shared_from_this());
    RunNextTask();
}

void TaskQueue::RunNextTask() {
    // Retire may drop the last other reference while this method still has a handler to call.
    const std::shared_ptr<TaskQueue> keepAlive = shared_from_this();
    ReleaseCurrent();
    if (_tasks.empty()) {
        Retire();
        if (OnQueueComplete)
            OnQueueComplete();
        return;
    }

    // The local copy outlasts Run: a task that completes at once re-enters this method, which
    // replaces _current.
    const std::shared_ptr<Task> task = _current = _tasks.front();
    _tasks.pop_front();
    if (OnBeforeTaskStart)
        OnBeforeTaskStart(*task);
    // Subscribed before Run, because a task may finish inside it.
    task->OnComplete.Subscribe(this, &TaskQueue::RunNextTask);
    task->OnFailed.Subscribe(this, &TaskQueue::OnFailed);
    task->Run();
}

void TaskQueue::OnFailed(Task& task, const std::exception& error) {
    const std::shared_ptr<TaskQueue> keepAlive = shared_from_this();
    ReleaseCurrent();
    Retire();
    if (OnQueueFailed)
        OnQueueFailed(task, error);
}

void TaskQueue::ReleaseCurrent() {
    // On the first call from RunQueue there is no current task, and nothing happens.
    if (const std::shared_ptr<Task> task = std::exchange(_current, nullptr)) {
        task->OnComplete.UnsubscribeAll(this);
        task->OnFailed.UnsubscribeAll(this);
    }
}

void TaskQueue::Retire() {
    std::erase(*runningQueues, shared_from_this());
}

std::shared_ptr<TaskQueue> TasksExtensions::RunTasksListAsQueue(const TaskList& tasks,
                                                                std::function<void()> onQueueComplete,
                                                                TaskFailureHandler onQueueFailed,
                                                                TaskHandler onTaskCompleted) {
    auto queue = std::make_shared<TaskQueue>();
    for (const std::shared_ptr<Task>& task : tasks)
        queue->AddTask(task);
    queue->OnBeforeTaskStart = [onTaskCompleted = std::move(onTaskCompleted)](Task& task) {
        task.Inject();
        if (onTaskCompleted)
            task.OnComplete.Subscribe(&task, onTaskCompleted);
    };
    queue->OnQueueComplete = std::move(onQueueComplete);
    queue->OnQueueFailed = std::move(onQueueFailed);
    queue->RunQueue();
    return queue;
}

void TasksExtensions::RunTask(const std::shared_ptr<Task>& task, std::function<void()> onComplete,
                              TaskFailureHandler onFail) {
    RunTasksListAsQueue({task}, std::move(onComplete), std::move(onFail));
}

void TasksExtensions::RunTask(const std::shared_ptr<Task>& task, TaskHandler onComplete,
                              TaskFailureHandler onFail) {
    // Holds the task itself, since the queue's completion callback passes no argument.
    const auto passTask = [task, onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete(*task);
    };
    RunTasksListAsQueue({task}, passTask, std::move(onFail));
}
