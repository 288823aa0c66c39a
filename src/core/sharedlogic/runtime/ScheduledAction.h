#pragma once

#include "base/Event.h"
#include "base/Ref.h"

#include <tuple>
#include <utility>
#include <vector>

class IScheduledActionCaller {
public:
    // Raised after each command. Every ScheduledAction is on it, in the order in which they were made.
    virtual Event<>& OnExecuteScheduled() = 0;

protected:
    ~IScheduledActionCaller() = default;
};

// An event of a state module. A command only queues calls; subscribers get them once the command is over,
// all the calls of one action together. Subscribing works as with an Event.
template <typename... Args>
class ScheduledAction : public Tracked {
public:
    explicit ScheduledAction(IScheduledActionCaller& manager) {
        manager.OnExecuteScheduled().Subscribe(this, &ScheduledAction::Execute);
    }

    void Schedule(Args... args) { _calls.emplace_back(std::move(args)...); }

    template <typename Owner, typename Callable>
    void Subscribe(Owner* owner, Callable callable) {
        _callbacks.Subscribe(owner, std::move(callable));
    }

    template <typename Method>
    void Unsubscribe(const Tracked* owner, Method method) {
        _callbacks.Unsubscribe(owner, method);
    }

    void UnsubscribeAll(const Tracked* owner) { _callbacks.UnsubscribeAll(owner); }

private:
    void Execute() {
        // A subscriber may run a command of its own, which raises the hook again.
        if (std::exchange(_inExec, true))
            return;
        try {
            // By index, because what subscribers schedule meanwhile is delivered by this same loop.
            for (size_t i = 0; i < _calls.size(); ++i) {
                const std::tuple<Args...> call = std::move(_calls[i]);
                std::apply([this](const Args&... args) { _callbacks.Raise(args...); }, call);
            }
        } catch (...) {
            Finish();
            throw;
        }
        Finish();
    }

    void Finish() {
        _calls.clear();
        _inExec = false;
    }

    Event<const Args&...> _callbacks;
    bool _inExec = false;
    std::vector<std::tuple<Args...>> _calls;
};
