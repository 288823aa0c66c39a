#pragma once

#include "core/protocol/DataCollection.h"
#include "engine/scene/Component.h"

class RequestQueue;
struct Response;

// Measures a backend by replaying the requests that Config::DebugWriteRequestsOnDisk has recorded, each pass
// as a new player. It takes the process's container over, so it belongs in a scene of its own.
class RequestQueueBenchmark : public Component {
public:
    static constexpr auto Fields(auto field) {
        return std::tuple{field("_passes", &RequestQueueBenchmark::_passes)};
    }
    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("_requestQueue", &RequestQueueBenchmark::_requestQueue)};
    }

private:
    void OnCreate() override;

    void RunPass();
    void Replay(const Response& greeting);
    void OnAnswer(const Response& response);

    std::shared_ptr<RequestQueue> _requestQueue;
    std::vector<Bytes> _recorded;
    int _passes = 10;
    int _pass = 0;
    size_t _unanswered = 0;
    size_t _totalRequests = 0;
    double _startTime = 0;
};
