#pragma once

#include "base/Ticks.h"

#include <functional>

using ClockSource = std::function<DateTime()>;

// The device's calendar. Nothing else asks the operating system for the date, so that a test or
// the play-testing bot can put its own in place.
namespace DeviceClock {

DateTime UtcNow();
// The operating system's own time. Only this one may be read off the main thread.
DateTime SystemUtcNow();
// An empty source, like shutdown, brings back the system's clock.
void SetSource(ClockSource source);

} // namespace DeviceClock

// The time that the game rules see. It ends up in hashed state, so whoever runs a command holds
// this clock at the command's timestamp, and a replay comes to the same result.
namespace RulesClock {

// The held time if there is one, else the source's, else the device's.
DateTime UtcNow();
void SetSource(ClockSource source);

// Stops the rules' clock at a moment for as long as it lives.
class Hold {
public:
    explicit Hold(DateTime moment);
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

private:
    std::optional<DateTime> _previous;
};

} // namespace RulesClock
