/*
 * Runs queued calls first in, first out, up to a limit per run.
 */
#include "core/sharedlogic/runtime/OrderedScheduledAction.h"

void OrderedScheduledActionCaller::Schedule(std::function<void()> action) {
    if (action)
        _actionQueue.push_back(std::move(action));
}

void OrderedScheduledActionCaller::Execute() {
    for (int count = 0; count < MaxActionsCount && !_actionQueue.empty(); ++count) {
        // Taken off the queue before it runs, so a call that throws is not repeated.
        const std::function<void()> action = std::move(_actionQueue.front());
        _actionQueue.pop_front();
        action();
    }
}
