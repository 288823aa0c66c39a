#include "backbone/requests/NetworkState.h"

#include "backbone/Config.h"
#include "backbone/requests/RequestQueue.h"
#include "core/di/ContainerHolder.h"
#include "engine/scene/Time.h"

bool NetworkState::OfflineMode() {
    return _config->UseLocalState || !IsReachable() || !_requestQueueOK;
}

void NetworkState::OnCreate() {
    BuildUp(this);
    _requestQueue->OnConnectionProblem.Subscribe(this, &NetworkState::OnConnectionProblem);
    _requestQueue->OnConnectionWarning.Subscribe(this, &NetworkState::OnConnectionProblem);
    _requestQueue->OnComplete.Subscribe(this, &NetworkState::OnConnectionRestored);
}

void NetworkState::OnFrame() {
    _currTime += Time::DeltaTime();
    if (_currTime < WaitTime)
        return;
    _currTime = 0;
    if (_requestQueueOK && !IsReachable())
        OnConnectionProblem();
}

void NetworkState::OnApplicationPause(bool paused) {
    if (!paused && !OfflineMode())
        OnTimeToSaveStateOnServer.Raise();
}

void NetworkState::OnConnectionProblem() {
    if (std::exchange(_requestQueueOK, false))
        OnOffline.Raise();
}

void NetworkState::OnConnectionRestored() {
    if (!std::exchange(_requestQueueOK, true))
        OnTimeToReplaceStateOnServer.Raise();
}

bool NetworkState::IsReachable() {
    if (!_reachability)
        _reachability = Device::Reachability();
    return _reachability != NetworkReachability::NotReachable;
}
