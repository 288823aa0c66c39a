#pragma once

#include "base/OrderedMap.h"

#include <functional>
#include <map>
#include <typeindex>
#include <vector>

// Publish and subscribe by the signal's type. While a type is being delivered, changes to its
// subscriptions wait until the outermost delivery has ended.
class SignalBus {
public:
    // An identifier holds one subscription for each type; a second one throws.
    template <typename TSignal>
    void Subscribe(std::function<void(const TSignal&)> callback, const void* identifier) {
        Subscribe(typeid(TSignal), identifier, [callback = std::move(callback)](const void* signal) {
            callback(*static_cast<const TSignal*>(signal));
        });
    }

    template <typename TSignal>
    void UnSubscribe(const void* identifier) {
        UnSubscribe(_channels[typeid(TSignal)], identifier);
    }

    void UnSubscribeFromAll(const void* identifier);

    template <typename TSignal>
    void FireSignal(const TSignal& signal) {
        Fire(_channels[typeid(TSignal)], &signal);
    }

private:
    using Callback = std::function<void(const void*)>;

    struct Channel {
        OrderedMap<const void*, Callback> Subscriptions;
        int CurrentFireCount = 0;
        std::vector<std::function<void()>> Deferred;
    };

    void Subscribe(std::type_index type, const void* identifier, Callback callback);
    static void UnSubscribe(Channel& channel, const void* identifier);
    static void Fire(Channel& channel, const void* signal);
    static void EndDelivery(Channel& channel);
    static void RunOrSchedule(Channel& channel, std::function<void()> operation);

    std::map<std::type_index, Channel> _channels;
};
