#pragma once

#include "backbone/stats/StatsClient.h"
#include "base/UtcClock.h"
#include "core/sharedlogic/utilities/LimitedQueue.h"
#include "utils/IDisposable.h"

#include <memory>
#include <mutex>
#include <thread>

class TcpConnection;

// Streams metrics to a Graphite server, a line each. No caller waits for a connection: while there is none
// the newest lines are kept, and they go out in order with the first metric after it is back. Failures are
// only logged.
class GraphiteClient final : public StatsClient, public IDisposable {
public:
    static constexpr int MaxQueuedLines = 50'000;
    static constexpr int RetrySeconds = 10;

    // Starts to connect. The clock spaces the attempts, and is read on whichever thread sends.
    GraphiteClient(std::string host, int port, ClockSource clock = DeviceClock::SystemUtcNow);
    ~GraphiteClient() override;

    using StatsClient::SendStat;
    void SendStat(std::string_view counter, const StatValue& value, int64_t ts) override;
    // Whether it is connected. If not, it starts an attempt unless one is running or was begun too recently.
    bool ValidateConnection();
    // Closes the connection for good; later metrics are dropped.
    void Dispose() override;

private:
    // These two expect _sync to be held.
    bool EnsureConnection();
    void WriteAfterBacklog(const std::string& line);

    void Connect(const std::stop_token& stop);

    const std::string _host;
    const int _port;
    const ClockSource _clock;

    // Guards all that follows, and keeps the lines of different threads apart.
    std::mutex _sync;
    LimitedQueue<std::string> _messageQueue{MaxQueuedLines};
    std::unique_ptr<TcpConnection> _client;
    DateTime _retryTime;
    bool _connecting = false;
    bool _disposed = false;
    // Last, so that it has ended before anything that it uses is destroyed.
    std::jthread _connector;
};
