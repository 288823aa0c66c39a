/*
 * Runs subscription changes at once on an idle channel, and queues them in order while the channel
 * is delivering. Queued operations keep a reference to their channel, which stays valid because
 * map nodes do not move and no channel is erased.
 */
#include "app/services/SignalBus.h"

void SignalBus::UnSubscribeFromAll(const void* identifier) {
    for (auto& [type, channel] : _channels)
        UnSubscribe(channel, identifier);
}

void SignalBus::Subscribe(std::type_index type, const void* identifier, Callback callback) {
    Channel& channel = _channels[type];
    RunOrSchedule(channel, [&channel, identifier, callback = std::move(callback)] {
        if (!channel.Subscriptions.TryAdd(identifier, callback))
            throw std::invalid_argument("This identifier is already subscribed to the signal");
    });
}

void SignalBus::UnSubscribe(Channel& channel, const void* identifier) {
    RunOrSchedule(channel, [&channel, identifier] { channel.Subscriptions.Remove(identifier); });
}

void SignalBus::Fire(Channel& channel, const void* signal) {
    ++channel.CurrentFireCount;
    try {
        for (const auto& [identifier, callback] : channel.Subscriptions)
            callback(signal);
    } catch (...) {
        // The count must fall after an exception too, or the channel would queue changes for ever.
        EndDelivery(channel);
        throw;
    }
    EndDelivery(channel);
}

void SignalBus::EndDelivery(Channel& channel) {
    // In a nested delivery the inner end takes the count from 2 to 1 and leaves the queue to the
    // outer one.
    if (--channel.CurrentFireCount > 0)
        return;
    for (const std::function<void()>& operation : std::exchange(channel.Deferred, {}))
        operation();
}

void SignalBus::RunOrSchedule(Channel& channel, std::function<void()> operation) {
    if (channel.CurrentFireCount > 0)
        channel.Deferred.push_back(std::move(operation));
    else
        operation();
}
