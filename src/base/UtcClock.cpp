#include "base/UtcClock.h"

#include "base/Global.h"

#include <chrono>
#include <utility>

namespace {

Global<ClockSource> deviceSource;
Global<ClockSource> rulesSource;
Global<std::optional<DateTime>> heldMoment;

} // namespace

DateTime DeviceClock::UtcNow() {
    return *deviceSource ? (*deviceSource)() : SystemUtcNow();
}

DateTime DeviceClock::SystemUtcNow() {
    using TickDuration = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan(std::chrono::duration_cast<TickDuration>(sinceEpoch).count());
}

void DeviceClock::SetSource(ClockSource source) {
    *deviceSource = std::move(source);
}

DateTime RulesClock::UtcNow() {
    if (*heldMoment)
        return **heldMoment;
    return *rulesSource ? (*rulesSource)() : DeviceClock::UtcNow();
}

void RulesClock::SetSource(ClockSource source) {
    *rulesSource = std::move(source);
}

RulesClock::Hold::Hold(DateTime moment) : _previous(std::exchange(*heldMoment, moment)) {}

RulesClock::Hold::~Hold() {
    *heldMoment = _previous;
}
