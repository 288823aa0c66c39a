#pragma once

#include "base/Event.h"
#include "engine/platform/Device.h"
#include "engine/scene/Component.h"

class Config;
class RequestQueue;

// Tells whether the backend can be reached, from the device's network and from how the requests fare.
// It is at work only in a scene that carries it.
class NetworkState : public Component {
public:
    // The connection is back.
    Event<> OnTimeToReplaceStateOnServer;
    // The application has resumed with a working connection.
    Event<> OnTimeToSaveStateOnServer;
    Event<> OnOffline;

    bool OfflineMode();

    static constexpr auto Dependencies(auto field) {
        using S = NetworkState;
        return std::tuple{field("_config", &S::_config), field("_requestQueue", &S::_requestQueue)};
    }

private:
    // Game seconds between two looks at the device's network.
    static constexpr float WaitTime = 2;

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override { _reachability.reset(); }
    void OnApplicationPause(bool paused) override;

    void OnConnectionProblem();
    void OnConnectionRestored();
    bool IsReachable();

    Ref<const Config> _config;
    Ref<RequestQueue> _requestQueue;
    // Asked for at most once a frame.
    std::optional<NetworkReachability> _reachability;
    float _currTime = 0;
    bool _requestQueueOK = false;
};
