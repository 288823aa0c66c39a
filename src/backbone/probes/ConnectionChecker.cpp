#include "backbone/probes/ConnectionChecker.h"

#include "backbone/requests/RequestQueue.h"
#include "core/di/ContainerHolder.h"

void ConnectionChecker::CheckConnection(Callback onSuccess, Callback onFail, float timeout) {
    _onSuccess.push_back(std::move(onSuccess));
    _onFail.push_back(std::move(onFail));
    if (_currentRequest)
        return;

    const auto onAnswer = [self = Ref<ConnectionChecker>(this)](const Response&, const DataCollection&) {
        if (self)
            self->OnRequestSuccess();
    };
    _currentRequest = _requestQueue->SendRequest("SyncTime", {.SyncTime = SyncTime()}, onAnswer);
    _timeoutRoutine = StartRoutine(FailAfter(timeout));
}

void ConnectionChecker::OnCreate() {
    BuildUp(this);
}

// Should a callback throw, the check stays open and its time-out reports a failure.
void ConnectionChecker::OnRequestSuccess() {
    for (size_t i = 0; i < _onSuccess.size(); ++i) {
        if (const Callback callback = _onSuccess[i])
            callback();
    }
    _timeoutRoutine.Stop();
    EndCheck();
}

Routine ConnectionChecker::FailAfter(float timeout) {
    co_await Seconds(timeout);
    if (_currentRequest)
        _requestQueue->CancelRequest(_currentRequest);

    // The check is over first, so that a callback can start the next.
    const std::vector<Callback> onFail = std::move(_onFail);
    EndCheck();
    for (const Callback& callback : onFail) {
        if (callback)
            callback();
    }
}

void ConnectionChecker::EndCheck() {
    _onSuccess.clear();
    _onFail.clear();
    _currentRequest.reset();
}
