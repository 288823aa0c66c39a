/*
 * Passes HTTP posts from the library's threads to whichever thread calls AnswerWaiting. A library
 * thread queues the path and body with a promise under the mutex, then blocks on the matching
 * future. AnswerWaiting takes the whole queue, runs the handler and fulfils the promises. Posts
 * that the handler declines are kept, so their callers go on waiting until the destructor breaks
 * the promises.
 */
#include "backend/LoopbackServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

namespace {

constexpr const char* Host = "127.0.0.1";
constexpr const char* ContentType = "application/octet-stream";
constexpr size_t MaxBodySize = 16 << 20;
constexpr int NoContent = 204;
constexpr int Unavailable = 503;

struct Post {
    std::string Path;
    Bytes Body;
    std::promise<LoopbackServer::Reply> Reply;
};

// The library's own options would let a second server share the port without a word.
void AllowQuickRestart(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

} // namespace

struct LoopbackServer::State {
    // On a thread of the library. A post that is dropped unanswered breaks its promise.
    Reply AwaitReply(const httplib::Request& request) {
        std::future<Reply> reply;
        {
            const std::lock_guard lock(Mutex);
            if (IsClosing)
                return {Unavailable};
            Waiting.push_back({request.path, ToBytes(request.body)});
            // Taken while the lock is held: after it AnswerWaiting may already have moved the post
            // out, and back() would be another post or none.
            reply = Waiting.back().Reply.get_future();
        }
        Arrived.notify_one();
        try {
            return reply.get();
        } catch (const std::future_error&) {
            return {Unavailable};
        }
    }

    httplib::Server Http;
    std::thread Listener;
    int Port = 0;
    // Used without the mutex by AnswerWaiting and the destructor, so those two must not overlap.
    std::vector<Post> Ignored;

    std::mutex Mutex;
    std::condition_variable Arrived;
    std::vector<Post> Waiting;
    bool IsClosing = false;
};

LoopbackServer::LoopbackServer(int port) : _state(std::make_unique<State>()) {
    httplib::Server& http = _state->Http;
    http.set_socket_options(AllowQuickRestart).set_payload_max_length(MaxBodySize).set_tcp_nodelay(true);
    // An idle connection would hold one of the few threads, and hold up closing.
    http.set_keep_alive_max_count(1);
    http.Get(".*", [](const httplib::Request&, httplib::Response& response) { response.status = NoContent; });
    http.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
        const Reply reply = _state->AwaitReply(request);
        response.status = reply.Status;
        // The headers announce the full length, but the provider returns false before it writes a
        // byte.
        if (reply.IsCutOff)
            response.set_content_provider(reply.Body.size(), ContentType, [](auto&&...) { return false; });
        else
            response.set_content(std::string(AsText(reply.Body)), ContentType);
    });

    _state->Port = port == 0 ? http.bind_to_any_port(Host) : http.bind_to_port(Host, port) ? port : -1;
    if (_state->Port < 0)
        throw std::runtime_error(fmt::format("Can't listen on port {}", port));

    _state->Listener = std::thread([&http] { http.listen_after_bind(); });
    // Until then it could not be stopped.
    while (!http.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::lock_guard lock(_state->Mutex);
        _state->IsClosing = true;
        // Dropping the promises wakes the threads blocked in AwaitReply, which then answer 503. It
        // has to come before the join, since the listener ends only when its worker threads have
        // finished. IsClosing is set under the same lock, so no post can slip in after the
        // clearing.
        _state->Waiting.clear();
    }
    _state->Ignored.clear();
    _state->Http.stop();
    _state->Listener.join();
}

int LoopbackServer::Port() const {
    return _state->Port;
}

void LoopbackServer::AnswerWaiting(const Handler& handler, std::chrono::milliseconds patience) {
    std::unique_lock lock(_state->Mutex);
    _state->Arrived.wait_for(lock, patience, [this] { return !_state->Waiting.empty(); });
    std::vector<Post> posts = std::exchange(_state->Waiting, {});
    lock.unlock();

    // The lock is free by now, so posts can queue up while the handler works. If the handler
    // throws, the posts still unanswered are destroyed and their callers get 503.
    for (Post& post : posts) {
        if (std::optional<Reply> reply = handler(post.Path, post.Body))
            post.Reply.set_value(std::move(*reply));
        else
            _state->Ignored.push_back(std::move(post));
    }
}
