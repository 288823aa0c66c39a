#pragma once

#include "base/Ticks.h"

// Unix time: whole seconds since 1970-01-01.
namespace TimeUtils {

// Throws outside the years 1 to 9999.
DateTime ConvertFromUnixTimestamp(int64_t timestamp);
// Rounds down, also before 1970.
int64_t ConvertToUnixTimestamp(DateTime date);

} // namespace TimeUtils
