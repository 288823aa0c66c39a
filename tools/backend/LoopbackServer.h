#pragma once

#include "base/Bytes.h"

#include <chrono>
#include <functional>
#include <memory>

// An HTTP server that only this machine can reach. Its own threads receive the posts, but they are answered
// on the thread that calls AnswerWaiting, because the game's rules run on one thread. Any GET is answered
// with 204.
class LoopbackServer {
public:
    struct Reply {
        int Status = 200;
        Bytes Body;
        // Drops the connection between the headers and the body.
        bool IsCutOff = false;
    };
    // With no reply the caller is left waiting for as long as the server lives.
    using Handler = std::function<std::optional<Reply>(const std::string& path, ByteView body)>;

    // Port 0 takes any that is free. Throws when the port cannot be had.
    explicit LoopbackServer(int port);
    ~LoopbackServer();

    int Port() const;
    // Answers the posts that have come in; with none, it waits so long for one.
    void AnswerWaiting(const Handler& handler, std::chrono::milliseconds patience);

private:
    struct State;
    std::unique_ptr<State> _state;
};
