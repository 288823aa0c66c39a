/*
 * Turns a time span into a short text of a few units, and measures the gap between two tick
 * counts. FormatTime walks a table from days down to seconds, skips units until one may lead, then
 * appends smaller ones until enough are shown. The localised overload only fetches the markers
 * first.
 */
#include "ui/timers/TimeFormatting.h"

#include "ui/localization/ILocalization.h"

#include <fmt/core.h>

#include <cstdlib>

std::string TimeFormattingExtensions::FormatTime(TimeSpan time, int displayedItems,
                                                 TimeDisplayStart displayStart, TimeDisplayStart forceStart,
                                                 const TimeMarkers& markers, std::string_view separator) {
    using enum TimeDisplayStart;
    const struct {
        TimeDisplayStart Kind;
        int64_t Ticks;
        int Component;
        std::string_view Marker;
    } units[] = {{Day, TimeSpan::TicksPerDay, time.Days(), markers.Day},
                 {Hour, TimeSpan::TicksPerHour, time.Hours(), markers.Hour},
                 {Minute, TimeSpan::TicksPerMinute, time.Minutes(), markers.Minute},
                 {Second, TimeSpan::TicksPerSecond, time.Seconds(), markers.Second}};

    std::string text;
    int count = 0;
    for (const auto& unit : units) {
        // Kinds are ordered from Day to Second, so >= means "no larger than displayStart". Seconds
        // may lead whatever the time, so even a zero span gives a text. The comparison is strict:
        // 60 seconds with no forced minute stays "60", and 61 becomes "1:01".
        const bool canLead = unit.Kind >= displayStart &&
                             (unit.Kind == forceStart || unit.Kind == Second || time.Ticks() > unit.Ticks);
        if (count >= displayedItems || (count == 0 && !canLead))
            continue;
        // The leading number is taken from the whole span, so 90 minutes led by minutes reads
        // "90:00". Later units use only their own component, padded to two digits.
        text += count++ == 0 ? fmt::format("{}{}", time.Ticks() / unit.Ticks, unit.Marker)
                             : fmt::format("{}{:02}{}", separator, unit.Component, unit.Marker);
    }
    return text;
}

std::string TimeFormattingExtensions::FormatTime(TimeSpan time, const ILocalization& localization,
                                                 int displayedItems, TimeDisplayStart displayStart,
                                                 TimeDisplayStart forceStart, std::string_view separator) {
    const TimeMarkers markers{localization.Get("time/DaysShort"), localization.Get("time/HoursShort"),
                              localization.Get("time/MinutesShort"), localization.Get("time/SecondsShort")};
    return FormatTime(time, displayedItems, displayStart, forceStart, markers, separator);
}

int32_t TimestampExtensions::TimeStampsAbsIncrement(int32_t last, int32_t next) {
    // Widened first, because the difference of two 32-bit values may not fit in 32 bits.
    const int64_t difference = int64_t{next} - last;
    const bool hasWrapped = last > 0 && next < 0;
    return static_cast<int32_t>(hasWrapped ? difference - 1 : std::abs(difference));
}
