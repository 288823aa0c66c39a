/*
 * Converts between dates and Unix seconds by way of ticks.
 */
#include "core/sharedlogic/utilities/TimeUtils.h"

#include <stdexcept>

DateTime TimeUtils::ConvertFromUnixTimestamp(int64_t timestamp) {
    // Checked first, because the multiplication below could overflow on a larger timestamp.
    if (timestamp < ConvertToUnixTimestamp(DateTime::MinValue()) ||
        timestamp > ConvertToUnixTimestamp(DateTime::MaxValue()))
        throw std::out_of_range("The timestamp lies outside the years 1 to 9999");
    return DateTime::UnixEpoch() + TimeSpan(timestamp * TimeSpan::TicksPerSecond);
}

int64_t TimeUtils::ConvertToUnixTimestamp(DateTime date) {
    // Each tick count is divided on its own: half a second before 1970 gives -1, where dividing
    // their difference would give 0.
    return date.Ticks() / TimeSpan::TicksPerSecond - DateTime::UnixEpoch().Ticks() / TimeSpan::TicksPerSecond;
}
