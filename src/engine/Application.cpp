/*
 * Keeps the process-wide state behind quitting, pause and focus, and the queue through which other
 * threads reach the main one. Quit moves the stage from None to Asked, and AnnounceQuit from Asked
 * to Announced before it tells the components. HoldQuit returns it to None from either, which is
 * how a component can call off a quit it has just heard of.
 */
#include "engine/Application.h"

#include "base/Log.h"
#include "engine/scene/SceneGraph.h"

namespace {

enum class QuitStage { None, Asked, Announced };

struct ApplicationState {
    std::optional<int> ExitCode;
    QuitStage Quitting = QuitStage::None;
    std::string QuitReason;
    bool IsPaused = false;
    bool IsFocused = true;
    // Shared, so a worker that keeps its own pointer can still post after this state is gone.
    std::shared_ptr<MainThreadQueue> Queue = std::make_shared<MainThreadQueue>();
};

Global<ApplicationState> state;

} // namespace

void MainThreadQueue::Post(std::function<void()> work) {
    const std::scoped_lock lock(_mutex);
    _posted.push_back(std::move(work));
}

void MainThreadQueue::RunPosted() {
    std::unique_lock lock(_mutex);
    // Taken out under the lock but run without it, so work may call Post without a deadlock; what
    // it posts waits for the next RunPosted.
    const std::vector<std::function<void()>> due = std::exchange(_posted, {});
    lock.unlock();

    for (const std::function<void()>& work : due) {
        try {
            work();
        } catch (...) {
            Log::CurrentException("Work posted to the main thread");
        }
    }
}

void Application::Quit(int exitCode) {
    if (!state->ExitCode)
        state->ExitCode = exitCode;
    // Once announced, a further call changes nothing here, so the components are not told twice.
    if (state->Quitting == QuitStage::None)
        state->Quitting = QuitStage::Asked;
}

void Application::HoldQuit() {
    state->Quitting = QuitStage::None;
}

void Application::QuitWithError(std::string reason) {
    Log::Error(reason);
    state->QuitReason = std::move(reason);
    Quit(1);
}

const std::string& Application::QuitReason() {
    return state->QuitReason;
}

bool Application::IsQuitting() {
    return state->Quitting != QuitStage::None;
}

int Application::ExitCode() {
    return state->ExitCode.value_or(0);
}

// Marked first, so that a hold from one of the components counts.
void Application::AnnounceQuit() {
    if (state->Quitting != QuitStage::Asked)
        return;
    state->Quitting = QuitStage::Announced;
    SceneGraph::Instance().SendQuit();
}

void Application::SetPaused(bool paused) {
    // The new state is stored before the components hear of it, and setting the same value again
    // sends nothing.
    if (std::exchange(state->IsPaused, paused) != paused)
        SceneGraph::Instance().SendPause(paused);
}

void Application::SetFocused(bool focused) {
    if (std::exchange(state->IsFocused, focused) != focused)
        SceneGraph::Instance().SendFocus(focused);
}

bool Application::IsFocused() {
    return state->IsFocused;
}

const std::shared_ptr<MainThreadQueue>& Application::MainThread() {
    return state->Queue;
}
