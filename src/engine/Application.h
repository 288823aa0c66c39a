#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Hands work from any thread to the main one, which does it at the beginning of the next frame.
// A worker may hold on to the queue after the engine has stopped; what it posts then is never run.
class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    void RunPosted();

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _posted;
};

// The running program as a whole.
namespace Application {

// The frame is finished first. The code of the first call counts.
void Quit(int exitCode = 0);
// Logs why the game cannot go on and quits with code 1. The program also shows the reason in a box.
void QuitWithError(std::string reason);
const std::string& QuitReason();
bool IsQuitting();
int ExitCode();

// A change is announced to every component of an active object.
void SetPaused(bool paused);
void SetFocused(bool focused);
bool IsFocused();

const std::shared_ptr<MainThreadQueue>& MainThread();

} // namespace Application
