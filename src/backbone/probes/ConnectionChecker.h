#pragma once

#include "engine/scene/Component.h"

#include <vector>

class RequestQueue;
struct RequestQueueItem;

// Finds out whether the backend answers, by asking it for the time.
class ConnectionChecker : public Component {
public:
    using Callback = std::function<void()>;

    // Calls `onFail` unless there is an OK answer within so many seconds of game time. A call made while a
    // check is under way is answered together with that one.
    void CheckConnection(Callback onSuccess, Callback onFail, float timeout);

    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("_requestQueue", &ConnectionChecker::_requestQueue)};
    }

private:
    // It is over before its callers hear of it, so that one of them can start the next.
    struct Check {
        std::shared_ptr<RequestQueueItem> Request;
        RoutineHandle Timeout;
        std::vector<Callback> OnSuccess;
        std::vector<Callback> OnFail;
    };

    void OnCreate() override;
    void OnRequestSuccess();
    Routine FailAfter(float timeout);

    Ref<RequestQueue> _requestQueue;
    Check _check;
};
