#pragma once

#include "base/Bytes.h"

#include <memory>
#include <optional>
#include <string>

struct HttpRequest {
    std::string Url;
    // A request with a body is a POST, one without a GET. Neither is ever answered from a cache.
    std::optional<Bytes> Body;
    std::string ContentType = "application/octet-stream";
    // Real seconds for the whole exchange; 0 sets no limit.
    float Timeout = 0;
};

enum class HttpState {
    Running,
    // The server answered, with whatever status.
    Finished,
    // No answer: see Error.
    Failed,
    Aborted,
};

// A request on its way. It changes only between frames: look at it once a frame until it is done.
// Letting go of it aborts it.
struct HttpTransfer {
    HttpState State = HttpState::Running;
    std::string Error;
    int Status = 0;
    std::string StatusMessage;
    Bytes Body;

    bool IsDone() const { return State != HttpState::Running; }
    // Answered, and not with an error status.
    bool Succeeded() const { return State == HttpState::Finished && Status < 400; }
    void Abort() { State = IsDone() ? State : HttpState::Aborted; }
};

// What carries the requests. The engine is handed one; with none, every request fails.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    virtual std::shared_ptr<HttpTransfer> Send(HttpRequest request) = 0;
    // Moves every transfer on without blocking.
    virtual void Poll() = 0;
};

namespace Http {

[[nodiscard]] std::shared_ptr<HttpTransfer> Send(HttpRequest request);

// The real network: http and https only, certificates checked.
std::shared_ptr<HttpClient> MakeNetworkClient();

} // namespace Http
