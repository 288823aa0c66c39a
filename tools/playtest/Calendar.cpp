/*
 * Gives the device clock a date that advances with the game's unscaled time, and keeps in a file
 * the moment from which the next run starts.
 */
#include "playtest/Calendar.h"

#include "base/Files.h"
#include "base/UtcClock.h"
#include "engine/scene/Time.h"

#include <fmt/core.h>

#include <charconv>

namespace {

constexpr TimeSpan LeastLead(TimeSpan::TicksPerSecond);
constexpr TimeSpan Lead(30 * TimeSpan::TicksPerSecond);

DateTime ReadStart(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadTextFile(file);
    if (!text)
        return {2024, 1, 1};
    int64_t ticks = 0;
    if (std::from_chars(text->data(), text->data() + text->size(), ticks).ec != std::errc())
        throw std::runtime_error(file.string() + " holds no date");
    return DateTime(ticks);
}

} // namespace

Calendar::Calendar(const std::filesystem::path& dataFolder)
    : _file(dataFolder / "playtest.calendar"), _recorded(ReadStart(_file)) {
    DeviceClock::SetSource([start = _recorded] {
        // The start is copied, so later records do not shift the running clock.
        return start + TimeSpan(static_cast<int64_t>(Time::UnscaledNow() * TimeSpan::TicksPerSecond));
    });
}

void Calendar::Reserve() {
    // The first call records at once, since nothing is in hand yet. After that the 30 seconds of
    // lead last about 29 before the file is written again.
    if (const DateTime now = DeviceClock::UtcNow(); _recorded - now < LeastLead)
        Record(now + Lead);
}

void Calendar::Close() {
    Record(DeviceClock::UtcNow());
}

void Calendar::Record(DateTime moment) {
    ReplaceFile(_file, fmt::format("{}\n", moment.Ticks()));
    _recorded = moment;
}
