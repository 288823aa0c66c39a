#pragma once

#include "base/Global.h"
#include "base/Tracked.h"

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

// The subscriptions of an Event, whatever its arguments.
class EventBase {
public:
    // Ends the latest subscription of this owner to this method, if there is one.
    template <typename Method>
    void Unsubscribe(const Tracked* owner, Method method) {
        Remove(owner, KeyOf(method));
    }

    // Ends all subscriptions of this owner, those of lambdas included.
    void UnsubscribeAll(const Tracked* owner);

    void Clear() { _handlers.reset(); }
    bool HasSubscribers() const;

protected:
    // The bytes of a member function pointer; all zero for a lambda.
    using MethodKey = std::array<char, 2 * sizeof(void*)>;

    struct Handler {
        const Tracked* Owner;
        Lifetime OwnerLifetime;
        MethodKey Key;
        std::shared_ptr<void> Callable;
        void (*Invoke)();
    };
    using Handlers = std::vector<Handler>;

    template <typename Method>
    static MethodKey KeyOf(Method method) {
        static_assert(std::is_member_function_pointer_v<Method> && sizeof method <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    void Add(const Tracked& owner, MethodKey key, std::shared_ptr<void> callable, void (*invoke)());

    // Copied on write: a raise keeps the list it started with, even if the event itself is destroyed.
    std::shared_ptr<Handlers> _handlers;

private:
    void Remove(const Tracked* owner, MethodKey key);
    Handlers& Writable();
};

// A list of handlers that run in subscription order, over the list as it stood when the event was
// raised. A subscription names its owner and dies with it; one made twice runs twice. A handler
// takes all of the event's arguments or none. Raising allocates nothing, and an exception from a
// handler reaches the raiser.
template <typename... Args>
class Event : public EventBase {
public:
    template <typename Owner, typename Callable>
    void Subscribe(Owner* owner, Callable callable) {
        if constexpr (!std::is_member_function_pointer_v<Callable>)
            Store(*owner, {}, std::move(callable));
        else if constexpr (std::is_invocable_v<Callable, Owner*, Args&...>)
            Store(*owner, KeyOf(callable), [=](Args&... args) { (owner->*callable)(args...); });
        else
            Store(*owner, KeyOf(callable), [=] { (owner->*callable)(); });
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const Handlers> handlers = _handlers;
        if (!handlers)
            return;
        for (const Handler& handler : *handlers) {
            if (!handler.OwnerLifetime.expired())
                reinterpret_cast<Invoker>(handler.Invoke)(handler.Callable.get(), args...);
        }
    }

private:
    using Invoker = void (*)(void*, Args&...);

    template <typename Callable>
    void Store(const Tracked& owner, MethodKey key, Callable callable) {
        const Invoker invoke = [](void* stored, [[maybe_unused]] Args&... args) {
            if constexpr (std::is_invocable_v<Callable&, Args&...>)
                (*static_cast<Callable*>(stored))(args...);
            else
                (*static_cast<Callable*>(stored))();
        };
        Add(owner, key, std::make_shared<Callable>(std::move(callable)),
            reinterpret_cast<void (*)()>(invoke));
    }
};

// An Event that belongs to the whole process: `inline GlobalEvent<Unit&> onDies;`
template <typename... Args>
class GlobalEvent {
public:
    template <typename Owner, typename Callable>
    void Subscribe(Owner* owner, Callable callable) {
        _event->Subscribe(owner, std::move(callable));
    }

    template <typename Method>
    void Unsubscribe(const Tracked* owner, Method method) {
        _event->Unsubscribe(owner, method);
    }

    void UnsubscribeAll(const Tracked* owner) { _event->UnsubscribeAll(owner); }
    bool HasSubscribers() { return _event->HasSubscribers(); }
    void Raise(Args... args) { _event->Raise(std::forward<Args>(args)...); }

private:
    Global<Event<Args...>> _event;
};
