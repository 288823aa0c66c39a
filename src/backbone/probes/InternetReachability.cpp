/*
 * Tells the process whether the network works, through probes that run as routines in a scene.
 * Each probe loop sends a request, watches it frame by frame and hands its verdict to
 * SetInternetState, which updates the flag and wakes the worker threads blocked in WaitInternet.
 * InternetReachabilityInit and InternetReachabilityDI put an implementation into the container
 * under the common interface.
 */
#include "backbone/probes/InternetReachability.h"

#include "backbone/Config.h"
#include "core/di/ContainerHolder.h"
#include "core/di/scene/ContainerExtensions.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/scene/Time.h"

#include <condition_variable>
#include <mutex>

namespace {

// "http://example:80/api" gives "example", and an IPv6 address keeps its brackets.
std::string_view HostOf(std::string_view url) {
    constexpr std::string_view AfterScheme = "://";
    if (const size_t scheme = url.find(AfterScheme); scheme != url.npos)
        url.remove_prefix(scheme + AfterScheme.size());
    // The path and query go first, so that an at sign or a colon in them is not taken for part of
    // the host.
    url = url.substr(0, url.find_first_of("/?#"));
    // Without an at sign rfind gives npos, and npos + 1 wraps to 0, so nothing is removed. In
    // "u@host:80" it is at 1, and two characters go.
    url.remove_prefix(url.rfind('@') + 1);
    return url.substr(0, url.starts_with('[') ? url.find(']') + 1 : url.find(':'));
}

} // namespace

struct InternetReachabilityProbe::Signal {
    std::mutex Mutex;
    std::condition_variable Changed;
    bool IsSet = false;
};

InternetReachabilityProbe::InternetReachabilityProbe() : _signal(std::make_shared<Signal>()) {}

bool InternetReachabilityProbe::WaitInternet(int timeout) {
    // The state is set by routines on the main thread, so blocking that thread would hold up the
    // very change it waits for.
    if (std::this_thread::get_id() == _mainThread) {
        Log::Error("Can't wait on main thread");
        return false;
    }
    // Declared before the lock, so that the mutex is released before this copy lets go of the
    // signal.
    const std::shared_ptr<Signal> signal = _signal;
    std::unique_lock lock(signal->Mutex);
    return signal->Changed.wait_for(lock, std::chrono::milliseconds(timeout), [&] { return signal->IsSet; });
}

void InternetReachabilityProbe::SetInternetState(bool hasInternet) {
    _internetState = hasInternet;
    // The flag changes under the mutex, so that a waiter cannot miss the wake-up between its check
    // and its sleep.
    const std::lock_guard lock(_signal->Mutex);
    _signal->IsSet = hasInternet;
    _signal->Changed.notify_all();
}

void InternetReachabilityBackendTcpPing::OnStart() {
    BuildUp(this);
    StartRoutine(ProbeForever(fmt::format("https://{}", HostOf(_config->DynamicURL))));
}

Routine InternetReachabilityBackendTcpPing::ProbeForever(std::string pingUri) {
    for (;;) {
        const double start = Time::RealTimeSinceStartup();
        const std::shared_ptr<HttpTransfer> probe = Http::Send({.Url = pingUri});
        while (!probe->IsDone() && Time::RealTimeSinceStartup() - start < Timeout)
            co_await NextFrame();
        SetInternetState(probe->Error.empty());
        co_await RealSeconds(CheckPeriod);
    }
}

void InternetReachabilityDI::OnStart() {
    ContainerHolder::Container().RegisterInstance<IInternetReachability>(this);
    StartRoutine(VerifyForever());
}

Routine InternetReachabilityDI::VerifyForever() {
    for (;;) {
        bool isVerified = false;
        if (Device::Reachability() != NetworkReachability::NotReachable) {
            const std::shared_ptr<HttpTransfer> probe =
                Http::Send({.Url = _address, .Timeout = _checkPeriod});
            while (!probe->IsDone())
                co_await NextFrame();
            // A sign-in page with status 200 or a redirect fails here, because only
            // _expectedStatus, 204 by default, counts.
            isVerified = probe->State == HttpState::Finished && probe->Status == _expectedStatus;
        }
        SetInternetState(isVerified);
        co_await RealSeconds(_checkPeriod);
    }
}

void InternetReachabilityInit::OnStart() {
    Container& container = ContainerHolder::Container();
    // In both branches the interface resolves through the concrete type, so asking for either
    // gives the same object.
    if (UseStub) {
        container.RegisterSingleton<InternetReachabilityStub>().RegisterCustom<IInternetReachability>(
            [] { return Resolve<InternetReachabilityStub>(); });
    } else {
        ContainerExtensions::RegisterSceneSingleton<InternetReachabilityBackendTcpPing>(container,
                                                                                        Lifespan::Persistent)
            .RegisterCustom<IInternetReachability>(
                [] { return Resolve<InternetReachabilityBackendTcpPing>(); });
    }
}
