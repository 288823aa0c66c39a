#pragma once

#include "base/Event.h"
#include "base/Ref.h"

#include <deque>
#include <functional>
#include <utility>

class IOrderedScheduledActionCaller {
public:
    virtual void Schedule(std::function<void()> action) = 0;
    virtual void Execute() = 0;

protected:
    ~IOrderedScheduledActionCaller() = default;
};

// The one queue that all ordered actions of a shared logic share.
class OrderedScheduledActionCaller final : public IOrderedScheduledActionCaller {
public:
    // Keeps a chain of calls that schedule further calls from running for ever; the rest stay queued.
    static constexpr int MaxActionsCount = 100'000;

    void Schedule(std::function<void()> action) override;
    void Execute() override;

private:
    std::deque<std::function<void()>> _actionQueue;
};

// A deferred event whose calls arrive in the very order in which they were scheduled, whichever ordered
// action they belong to, after those of every ScheduledAction.
template <typename... Args>
class OrderedScheduledAction : public Tracked {
public:
    explicit OrderedScheduledAction(IOrderedScheduledActionCaller& caller) : _caller(caller) {}

    // A call without arguments goes to those subscribed now; any other to those subscribed at its delivery.
    void Schedule(Args... args) {
        if constexpr (sizeof...(Args) == 0) {
            _caller.Schedule([callbacks = _callbacks] { callbacks.Raise(); });
        } else {
            _caller.Schedule([self = Ref<OrderedScheduledAction>(this), ... args = std::move(args)] {
                if (self)
                    self->_callbacks.Raise(args...);
            });
        }
    }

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
    IOrderedScheduledActionCaller& _caller;
    Event<const Args&...> _callbacks;
};
