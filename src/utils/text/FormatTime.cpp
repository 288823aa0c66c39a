/*
 * Turns time spans into text and dates into Unix seconds.
 */
#include "utils/text/FormatTime.h"

#include "base/Format.h"

std::string FormatTime::Format(TimeSpan span) {
    // Hours come from the total ticks because Hours() leaves out whole days: 1 day and 3 hours
    // must give 27. The leading :: is needed, since a plain Format would find this namespace's
    // own.
    return ::Format("{0:D1}:{1:D2}:{2:D2}", span.Ticks() / TimeSpan::TicksPerHour, span.Minutes(),
                    span.Seconds());
}

std::string FormatTime::FormatAuto(TimeSpan remainTime, std::string_view shortFormat,
                                   std::string_view longFormat) {
    if (remainTime.Days() >= 1)
        return ::Format(longFormat, remainTime.Days(), remainTime.Hours());
    return ::Format(shortFormat, remainTime.Hours(), remainTime.Minutes(), remainTime.Seconds());
}

int64_t DateTimeUtils::TotalSeconds(DateTime dateTime) {
    return (dateTime - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
}
