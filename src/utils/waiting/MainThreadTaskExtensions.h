#pragma once

#include <functional>
#include <future>

// Brings the end of a background task back to the main thread.
namespace MainThreadTaskExtensions {

// Start-up calls this once, on the main thread.
void CaptureContext();

// Runs `callback` on the main thread once the task has succeeded. A failure of either is logged
// there. May be called from any thread.
void Callback(std::shared_future<void> task, std::function<void()> callback);

} // namespace MainThreadTaskExtensions
