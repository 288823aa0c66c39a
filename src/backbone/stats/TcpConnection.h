#pragma once

#include <stop_token>
#include <string>
#include <string_view>

// An outgoing TCP connection that is only written to. Failures throw std::runtime_error, and a peer that has
// gone raises no signal.
class TcpConnection {
public:
    // Blocks until one of the host's addresses has accepted, all have failed, or a stop is requested.
    TcpConnection(const std::string& host, int port, const std::stop_token& stop);
    ~TcpConnection();
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;

    // False once the peer has closed its end.
    bool IsConnected() const;
    // Gives up on a peer that takes nothing for some seconds. Part of the text may have gone by then.
    void Write(std::string_view text);

private:
    int _socket = -1;
};
