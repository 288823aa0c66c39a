#pragma once

#include "base/Ticks.h"

class ILocalization;

enum class TimeDisplayStart { Day, Hour, Minute, Second };

// What follows the number of each unit.
struct TimeMarkers {
    std::string Day;
    std::string Hour;
    std::string Minute;
    std::string Second;
};

namespace TimeFormattingExtensions {

// Up to `displayedItems` units in a row, as in "2d 03h" or "1:30". The first is the largest unit, from
// `displayStart` down, of which there is more than one or which is `forceStart`. It carries all that is
// larger; the others have two digits.
std::string FormatTime(TimeSpan time, int displayedItems, TimeDisplayStart displayStart,
                       TimeDisplayStart forceStart, const TimeMarkers& markers = {},
                       std::string_view separator = ":");
// With the markers of the current locale.
std::string FormatTime(TimeSpan time, const ILocalization& localization, int displayedItems,
                       TimeDisplayStart displayStart, TimeDisplayStart forceStart,
                       std::string_view separator);

} // namespace TimeFormattingExtensions

namespace TimestampExtensions {

// The milliseconds between two readings of Device::TickCount, which may have wrapped in between.
int32_t TimeStampsAbsIncrement(int32_t last, int32_t next);

} // namespace TimestampExtensions
