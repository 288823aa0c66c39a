/*
 * Hands a finished task from a waiting thread to the main thread's queue. CaptureContext must have
 * stored that queue before Callback is used, or the callback is dropped with an error in the log.
 */
#include "utils/waiting/MainThreadTaskExtensions.h"

#include "base/Log.h"
#include "engine/Application.h"

#include <thread>

namespace {

Global<std::shared_ptr<MainThreadQueue>> mainThread;

void LogWithCauses(const std::exception& error) {
    Log::Error(error.what());
    try {
        // Does nothing if the error carries no nested one, which ends the recursion.
        std::rethrow_if_nested(error);
    } catch (const std::exception& cause) {
        LogWithCauses(cause);
    }
}

void ProcessTask(const std::shared_future<void>& task, const std::function<void()>& callback) {
    try {
        // Rethrows the task's own exception here, so a failed task skips the callback and is
        // logged like a failing callback.
        task.get();
        if (callback)
            callback();
    } catch (const std::exception& error) {
        LogWithCauses(error);
    }
}

} // namespace

void MainThreadTaskExtensions::CaptureContext() {
    *mainThread = Application::MainThread();
}

void MainThreadTaskExtensions::Callback(std::shared_future<void> task, std::function<void()> callback) {
    if (!*mainThread) {
        Log::Error("SynchronizationContext not found.");
        return;
    }
    // The thread owns all that it touches, so it may outlive the game.
    std::thread([queue = *mainThread, task = std::move(task), callback = std::move(callback)]() mutable {
        // Only waits and does not throw the task's error, which is left for ProcessTask on the
        // main thread.
        task.wait();
        queue->Post(std::bind_front(ProcessTask, std::move(task), std::move(callback)));
    }).detach();
}
