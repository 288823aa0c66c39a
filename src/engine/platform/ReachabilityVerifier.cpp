/*
 * Works out the connection status, either from the device's word alone or from a small web
 * request. KeepStatusCurrent repeats Check and waits a period after each one ends. While a probe
 * runs, the previous status stays.
 */
#include "engine/platform/ReachabilityVerifier.h"

#include "engine/platform/Device.h"
#include "engine/platform/Http.h"

namespace {

constexpr int NoContent = 204;
constexpr float ProbeTimeout = 5;

} // namespace

Routine ReachabilityVerifier::KeepStatusCurrent() {
    while (true) {
        co_await Check();
        co_await RealSeconds(_period);
    }
}

Routine ReachabilityVerifier::Check() {
    const bool isConnected = Device::Reachability() != NetworkReachability::NotReachable;
    if (!isConnected || !_probes) {
        _status = isConnected ? Status::Verified : Status::Offline;
        co_return;
    }

    const std::shared_ptr<HttpTransfer> probe = Http::Send({.Url = _probeUrl, .Timeout = ProbeTimeout});
    while (!probe->IsDone())
        co_await NextFrame();
    // Any answer but 204 counts as a portal, a 200 or a 500 alike.
    if (probe->State != HttpState::Finished)
        _status = Status::Error;
    else
        _status = probe->Status == NoContent ? Status::Verified : Status::CaptivePortal;
}
