/*
 * Shares one SyncTime request among the callers who ask while it is under way. CheckConnection
 * queues their callbacks and starts the request along with a time-out routine. OnRequestSuccess or
 * FailAfter then takes the whole check out of _check and runs one of the two lists.
 */
#include "backbone/probes/ConnectionChecker.h"

#include "backbone/requests/RequestQueue.h"
#include "core/di/ContainerHolder.h"

#include <utility>

namespace {

void CallEach(const std::vector<ConnectionChecker::Callback>& callbacks) {
    for (const ConnectionChecker::Callback& callback : callbacks) {
        if (callback)
            callback();
    }
}

} // namespace

void ConnectionChecker::CheckConnection(Callback onSuccess, Callback onFail, float timeout) {
    _check.OnSuccess.push_back(std::move(onSuccess));
    _check.OnFail.push_back(std::move(onFail));
    // A caller who joins a running check is bound by the first caller's time-out; its own is not
    // used.
    if (_check.Request)
        return;

    const auto onAnswer = [self = Ref<ConnectionChecker>(this)](const Response&, const DataCollection&) {
        if (self)
            self->OnRequestSuccess();
    };
    _check.Request = _requestQueue->SendRequest("SyncTime", {.SyncTime = SyncTime()}, onAnswer);
    _check.Timeout = StartRoutine(FailAfter(timeout));
}

void ConnectionChecker::OnCreate() {
    BuildUp(this);
}

void ConnectionChecker::OnRequestSuccess() {
    Check answered = std::exchange(_check, {});
    try {
        CallEach(answered.OnSuccess);
    } catch (...) {
        // The check is open again, and its time-out reports a failure.
        if (!_check.Request)
            _check = std::move(answered);
        throw;
    }
    answered.Timeout.Stop();
}

Routine ConnectionChecker::FailAfter(float timeout) {
    co_await Seconds(timeout);
    const Check failed = std::exchange(_check, {});
    // An answer ends whichever check is current when it arrives, so the old request is cancelled
    // before a callback can start a new one.
    if (failed.Request)
        _requestQueue->CancelRequest(failed.Request);
    CallEach(failed.OnFail);
}
