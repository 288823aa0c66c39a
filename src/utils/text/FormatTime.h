#pragma once

#include "base/Ticks.h"

namespace FormatTime {

// Hours, however many, then minutes and seconds: "27:05:09".
std::string Format(TimeSpan span);

// From one day up, `longFormat` with the days and hours; below, `shortFormat` with the hours,
// minutes and seconds.
std::string FormatAuto(TimeSpan remainTime, std::string_view shortFormat, std::string_view longFormat);

} // namespace FormatTime

namespace DateTimeUtils {

// Whole seconds since 1970, rounded towards that moment.
int64_t TotalSeconds(DateTime dateTime);

} // namespace DateTimeUtils
