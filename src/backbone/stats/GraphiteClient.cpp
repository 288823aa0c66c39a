/*
 * Sends metric lines over one TCP connection that a background thread opens. SendStat writes when
 * connected and queues otherwise; Connect hands over its result under _sync, which both share.
 */
#include "backbone/stats/GraphiteClient.h"

#include "backbone/stats/TcpConnection.h"
#include "base/Log.h"

GraphiteClient::GraphiteClient(std::string host, int port, ClockSource clock)
    : _host(std::move(host)), _port(port), _clock(std::move(clock)) {
    ValidateConnection();
}

// Defined here, where TcpConnection is a complete type, as its unique_ptr requires.
GraphiteClient::~GraphiteClient() = default;

void GraphiteClient::SendStat(std::string_view counter, const StatValue& value, int64_t ts) {
    const std::string line =
        fmt::format("{} {} {}", counter, value.Real ? fmt::format("{}", *value.Real) : value.Text, ts);

    // Nothing is logged under the lock, in case a listener to the log sends a metric.
    std::unique_lock lock(_sync);
    if (_disposed) {
        lock.unlock();
        return Log::Warning("Can't send stat {}. Client disposed", line);
    }
    if (!EnsureConnection())
        return _messageQueue.Enqueue(line);

    try {
        WriteAfterBacklog(line);
    } catch (const std::runtime_error& error) {
        // Half a line may have gone, so nothing more can follow on this connection.
        _client.reset();
        _messageQueue.Enqueue(line);
        lock.unlock();
        Log::Warning("Can't send stat. Error: {}", error.what());
    }
}

bool GraphiteClient::ValidateConnection() {
    const std::lock_guard lock(_sync);
    return !_disposed && EnsureConnection();
}

void GraphiteClient::Dispose() {
    const std::lock_guard lock(_sync);
    _disposed = true;
    _connector.request_stop();
    _client.reset();
}

bool GraphiteClient::EnsureConnection() {
    if (_client && _client->IsConnected())
        return true;

    // An attempt begun at 12:00:00 allows the next from 12:00:10.
    if (const DateTime now = _clock(); !_connecting && _retryTime <= now) {
        _retryTime = now + TimeSpan::FromSeconds(RetrySeconds);
        _client.reset();
        // The assignment joins the previous thread. With _connecting false that thread has already
        // released _sync, so the join cannot deadlock on the lock held here.
        _connector = std::jthread([this](const std::stop_token& stop) { Connect(stop); });
        _connecting = true;
    }
    return false;
}

void GraphiteClient::WriteAfterBacklog(const std::string& line) {
    // A line leaves the queue only after its write, so a failure keeps it for the next connection.
    for (; !_messageQueue.empty(); _messageQueue.Dequeue())
        _client->Write(_messageQueue.Peek() + '\n');
    _client->Write(line + '\n');
}

void GraphiteClient::Connect(const std::stop_token& stop) {
    std::unique_ptr<TcpConnection> connection;
    try {
        connection = std::make_unique<TcpConnection>(_host, _port, stop);
    } catch (const std::runtime_error& error) {
        Log::Warning("{}:{} connection error: {}", _host, _port, error.what());
    }

    const std::lock_guard lock(_sync);
    _connecting = false;
    // A connection that completes after Dispose is dropped.
    if (!_disposed)
        _client = std::move(connection);
}
