#pragma once

#include "base/Fields.h"
#include "engine/scene/Component.h"

// Keeps track of whether the internet is really there, and not only a hotel's log-in page.
class ReachabilityVerifier : public Component {
public:
    enum class Status { Offline, Pending, Error, CaptivePortal, Verified };

    static constexpr auto Fields(auto field) {
        using S = ReachabilityVerifier;
        return std::tuple{field("ProbeUrl", &S::_probeUrl), field("Period", &S::_period)};
    }

    Status CurrentStatus() const { return _status; }

    // Probes if it has an address that answers 204, which no portal does. Without one it contacts
    // nobody, and takes the device's word for it.
    void ChooseDetectionMethod() { _probes = !_probeUrl.empty(); }
    // Checks at once and then every period, for ever.
    Routine KeepStatusCurrent();

private:
    Routine Check();

    std::string _probeUrl;
    // Real seconds.
    float _period = 4;
    bool _probes = false;
    Status _status = Status::Pending;
};
