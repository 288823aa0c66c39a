#pragma once

#include "engine/scene/Component.h"

#include <thread>

class Config;

class IInternetReachability {
public:
    virtual bool HasInternet() const = 0;
    // Blocks a worker thread until there is a connection, for at most so many milliseconds, and tells whether
    // there is one. The main thread is refused.
    virtual bool WaitInternet(int timeout) = 0;

protected:
    ~IInternetReachability() = default;
};

// Always connected.
class InternetReachabilityStub final : public IInternetReachability {
public:
    bool HasInternet() const override { return true; }
    bool WaitInternet(int) override { return true; }
};

// The base of the probes that run in a scene: it lets worker threads wait for what the main thread finds.
class InternetReachabilityProbe : public Component, public IInternetReachability {
public:
    InternetReachabilityProbe();

    bool HasInternet() const override { return _internetState; }
    bool WaitInternet(int timeout) override;

protected:
    void SetInternetState(bool hasInternet);

private:
    struct Signal;

    const std::thread::id _mainThread = std::this_thread::get_id();
    // Shared with whoever is waiting, who may outlast this component.
    const std::shared_ptr<Signal> _signal;
    bool _internetState = false;
};

// Fetches the root of the backend's host now and then. Only an error counts as no connection, not slowness.
class InternetReachabilityBackendTcpPing : public InternetReachabilityProbe {
public:
    // Real seconds: the pause after a probe, and how long one is watched.
    float CheckPeriod = 10;
    float Timeout = 3;

    static constexpr auto Fields(auto field) {
        using S = InternetReachabilityBackendTcpPing;
        return std::tuple{field("CheckPeriod", &S::CheckPeriod), field("Timeout", &S::Timeout)};
    }
    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("_config", &InternetReachabilityBackendTcpPing::_config)};
    }

private:
    void OnStart() override;
    Routine ProbeForever(std::string pingUri);

    Ref<const Config> _config;
};

// Counts a connection only once a known address has answered as expected, which a captive portal does not.
// It registers itself as the process's IInternetReachability.
class InternetReachabilityDI : public InternetReachabilityProbe {
public:
    static constexpr auto Fields(auto field) {
        using S = InternetReachabilityDI;
        return std::tuple{field("address", &S::_address), field("expectedStatus", &S::_expectedStatus),
                          field("checkPeriod", &S::_checkPeriod)};
    }

private:
    void OnStart() override;
    Routine VerifyForever();

    std::string _address = "http://127.0.0.1:50626/";
    int _expectedStatus = 204;
    // Real seconds; also the time that an answer may take.
    float _checkPeriod = 4;
};

// Registers the backend probe, or the stub, as the process's IInternetReachability.
class InternetReachabilityInit : public Component {
public:
    bool UseStub = false;

    static constexpr auto Fields(auto field) {
        return std::tuple{field("UseStub", &InternetReachabilityInit::UseStub)};
    }

private:
    void OnStart() override;
};
