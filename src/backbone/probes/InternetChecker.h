#pragma once

#include "base/EnumNames.h"
#include "base/Event.h"
#include "engine/scene/Component.h"

struct HttpTransfer;

// Finds out whether the network works by fetching one page: at the start, and from then on as its mode says.
class InternetChecker : public Component {
public:
    enum class UpdateModes {
        // Only when Ping is called.
        Manual,
        // As soon as the last probe has ended.
        OnUpdate,
        // Every so many seconds of game time.
        Periodic,
    };

    friend constexpr auto EnumNames(UpdateModes) {
        using enum UpdateModes;
        return NameTable<UpdateModes>({{Manual, "Manual"}, {OnUpdate, "OnUpdate"}, {Periodic, "Periodic"}});
    }

    Event<bool> onConnectionStatusChanged;
    // Game seconds until the next periodic probe.
    float UpdateTimer = 0;

    // The result of the last finished probe.
    bool IsConnected() const { return _isConnected; }
    void SetIsConnected(bool isConnected);
    UpdateModes UpdateMode() const { return _updateMode; }

    // Starts a probe in place of the running one.
    RoutineHandle Ping(bool hasTimeout, int timeout);
    void DisposeRequest() { _request.reset(); }

    static constexpr auto Fields(auto field) {
        using S = InternetChecker;
        return std::tuple{field("address", &S::_address), field("hasTimeout", &S::_hasTimeout),
                          field("timeout", &S::_timeout), field("updateMode", &S::_updateMode),
                          field("updateInterval", &S::_updateInterval)};
    }

private:
    void OnStart() override;
    void OnFrame() override;
    Routine PingRoutine(bool hasTimeout, int timeout);

    std::string _address = "http://127.0.0.1:50626/";
    bool _hasTimeout = true;
    int _timeout = 5;
    UpdateModes _updateMode = UpdateModes::Manual;
    float _updateInterval = 5;

    std::shared_ptr<HttpTransfer> _request;
    RoutineHandle _pingRoutine;
    bool _isConnected = false;
};
