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

// The frame is finished first, and at its end every component hears of it (OnApplicationQuit). The code of
// the first call counts.
void Quit(int exitCode = 0);
// While quitting: the game goes on instead, so that the player can first be told what quitting now would
// cost. A quit asked for later is announced again. At the engine's shutdown a hold changes nothing.
void HoldQuit();
// Logs why the game cannot go on and quits with code 1. The program also shows the reason in a box.
void QuitWithError(std::string reason);
const std::string& QuitReason();
bool IsQuitting();
int ExitCode();
// For the engine: sends OnApplicationQuit once for each quit.
void AnnounceQuit();

// A change is announced to every component of an active object.
void SetPaused(bool paused);
void SetFocused(bool focused);
bool IsFocused();

const std::shared_ptr<MainThreadQueue>& MainThread();

} // namespace Application
