/*
 * Manages an event's subscription list; changes go through Writable, which copies a list that
 * someone else holds, so a raise in progress is not disturbed.
 */
#include "base/Event.h"

#include <algorithm>

void EventBase::UnsubscribeAll(const Tracked* owner) {
    if (_handlers)
        std::erase_if(Writable(), [&](const Handler& handler) { return handler.Owner == owner; });
}

bool EventBase::HasSubscribers() const {
    const auto isAlive = [](const Handler& handler) { return !handler.OwnerLifetime.expired(); };
    return _handlers && std::ranges::any_of(*_handlers, isAlive);
}

void EventBase::Add(const Tracked& owner, MethodKey key, std::shared_ptr<void> callable, void (*invoke)()) {
    Handlers& handlers = Writable();
    // An owner's death alone removes no entry. Purging only when the vector would have to grow
    // spreads the cost and keeps short-lived owners from enlarging it without end.
    if (handlers.size() == handlers.capacity())
        std::erase_if(handlers, [](const Handler& handler) { return handler.OwnerLifetime.expired(); });
    handlers.push_back({&owner, owner.GetLifetime(), key, std::move(callable), invoke});
}

void EventBase::Remove(const Tracked* owner, MethodKey key) {
    if (!_handlers)
        return;
    Handlers& handlers = Writable();
    const auto latest = std::find_if(handlers.rbegin(), handlers.rend(), [&](const Handler& handler) {
        return handler.Owner == owner && handler.Key == key;
    });
    // base() points one past the element found, hence prev. With subscriptions A, B, A, removing A
    // leaves A, B.
    if (latest != handlers.rend())
        handlers.erase(std::prev(latest.base()));
}

EventBase::Handlers& EventBase::Writable() {
    if (!_handlers)
        _handlers = std::make_shared<Handlers>();
    else if (_handlers.use_count() > 1)
        _handlers = std::make_shared<Handlers>(*_handlers);
    return *_handlers;
}
