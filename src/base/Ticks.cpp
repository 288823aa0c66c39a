/*
 * Builds, parses and prints durations and UTC dates, both held as counts of 100 ns ticks. Calendar
 * work is left to std::chrono, with days counted from FirstDay. TicksOfDate and TicksOfTime check
 * their fields and return an empty optional for impossible ones, which the DateTime constructor
 * turns into an exception and the parsers pass on. Both TryParse functions eat their text from the
 * front and share ParseTimeOfDay.
 */
#include "base/Ticks.h"

#include "base/Rounding.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <stdexcept>

namespace {

// One tick is the seventh decimal of a second.
constexpr size_t FractionDigits = 7;
constexpr std::chrono::sys_days FirstDay = std::chrono::year(1) / 1 / 1;

[[noreturn]] void ThrowTooLong() {
    throw std::overflow_error("The time span is too long");
}

TimeSpan FromUnits(double count, int64_t ticksPerUnit) {
    const double ticks = RoundHalfEven(count * static_cast<double>(ticksPerUnit));
    // 0x1p63 is the first double above the int64_t range, and casting it or more would be
    // undefined. The negated comparison also catches NaN.
    if (!(std::abs(ticks) < 0x1p63))
        ThrowTooLong();
    return TimeSpan(static_cast<int64_t>(ticks));
}

// Expects ticks that are not negative, as DateTime guarantees; the division would round negative
// ones towards FirstDay, a day late.
std::chrono::year_month_day CalendarDate(int64_t ticks) {
    return FirstDay + std::chrono::days(ticks / TimeSpan::TicksPerDay);
}

std::optional<int64_t> TicksOfDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    // Refuses days that the month lacks, such as 30 April, or 29 February outside a leap year.
    if (!date.ok())
        return std::nullopt;
    return (std::chrono::sys_days(date) - FirstDay).count() * TimeSpan::TicksPerDay;
}

std::optional<int64_t> TicksOfTime(int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    return ((hour * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond;
}

// The Take functions consume the front of the text when it is what they look for.

bool Take(std::string_view& text, char expected) {
    if (!text.starts_with(expected))
        return false;
    text.remove_prefix(1);
    return true;
}

// On failure the text stays whole. from_chars would accept a minus, so signs are refused here and
// callers deal with them.
bool TakeNumber(std::string_view& text, int& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || text.starts_with('-'))
        return false;
    text.remove_prefix(end - text.data());
    return true;
}

std::optional<int64_t> ParseTimeOfDay(std::string_view text) {
    int hour = 0, minute = 0, second = 0, fraction = 0;
    if (!TakeNumber(text, hour) || !Take(text, ':') || !TakeNumber(text, minute) || !Take(text, ':') ||
        !TakeNumber(text, second))
        return std::nullopt;
    if (Take(text, '.')) {
        const size_t digits = text.size();
        if (digits > FractionDigits || !TakeNumber(text, fraction))
            return std::nullopt;
        // Scales the digits to ticks: "5" is one digit, so 5 is multiplied by ten six times and
        // becomes 5'000'000, half a second.
        for (size_t i = digits; i < FractionDigits; ++i)
            fraction *= 10;
    }
    const std::optional<int64_t> ticks = TicksOfTime(hour, minute, second);
    // Leftover text fails here, which also covers a fraction such as "5x", whose digit count above
    // was too high.
    if (!ticks || !text.empty())
        return std::nullopt;
    return *ticks + fraction;
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double count) {
    return FromUnits(count, TicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double count) {
    return FromUnits(count, TicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double count) {
    return FromUnits(count, TicksPerMinute);
}

TimeSpan TimeSpan::FromHours(double count) {
    return FromUnits(count, TicksPerHour);
}

TimeSpan TimeSpan::FromDays(double count) {
    return FromUnits(count, TicksPerDay);
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    const int sign = Take(text, '-') ? -1 : 1;
    int days = 0;
    // A point before the first colon ends the days, as in "1.02:03:04"; a later one starts the
    // fraction. A missing point gives npos, which is never less, so days stays 0.
    if (text.find('.') < text.find(':') && !(TakeNumber(text, days) && Take(text, '.')))
        return std::nullopt;
    const std::optional<int64_t> time = ParseTimeOfDay(text);
    int64_t ticks = 0;
    // The sign goes on both parts before they are added, so the lowest int64_t can be parsed
    // although its magnitude would overflow.
    if (!time || __builtin_mul_overflow(sign * days, TicksPerDay, &ticks) ||
        __builtin_add_overflow(ticks, sign * *time, &ticks))
        return std::nullopt;
    return TimeSpan(ticks);
}

std::string TimeSpan::ToString() const {
    // Composes a pattern for the overload below: a day and a half second give
    // "d.hh:mm:ss.fffffff". The minus has to be added here because the components are printed
    // unsigned.
    return ToString(fmt::format("{}{}hh:mm:ss{}", _ticks < 0 ? "-" : "", Days() != 0 ? "d." : "",
                                _ticks % TicksPerSecond != 0 ? ".fffffff" : ""));
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const char symbol = pattern.front();
        // The length of the run of equal symbols, which is also how much of the pattern is
        // consumed unless a case below changes it.
        size_t length = std::min(pattern.find_first_not_of(symbol), pattern.size());
        const auto append = [&](int component) {
            text += fmt::format("{:0{}}", std::abs(component), length);
        };
        switch (symbol) {
        case 'd':
            append(Days());
            break;
        case 'h':
            append(Hours());
            break;
        case 'm':
            append(Minutes());
            break;
        case 's':
            append(Seconds());
            break;
        case 'f':
            // Cuts the seven digits off without rounding: 1.29 s under "f" gives "2".
            text += fmt::format("{:07}", std::abs(_ticks % TicksPerSecond)).substr(0, length);
            break;
        case '%': // Marks a pattern of one letter.
            break;
        case '\\':
            text += pattern.substr(1, 1);
            // Skips the backslash together with the character it protects, so that one is not read
            // as a symbol.
            length = 2;
            break;
        case '\'':
        case '"':
            // Counts both quotes: 'at' has length 4 and copies 2 characters. Without a closing
            // quote the rest of the pattern is copied, and the length ends up one past the end.
            length = std::min(pattern.find(symbol, 1), pattern.size()) + 1;
            text += pattern.substr(1, length - 2);
            break;
        default:
            text.append(length, symbol);
        }
        // The cap is needed for an unclosed quote or a final backslash, whose length exceeds what
        // is left.
        pattern.remove_prefix(std::min(length, pattern.size()));
    }
    return text;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t ticks = 0;
    // Signed overflow is undefined in C++, so the builtin detects it instead of a check on the
    // sum.
    if (__builtin_add_overflow(_ticks, other._ticks, &ticks))
        ThrowTooLong();
    return TimeSpan(ticks);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t ticks = 0;
    if (__builtin_sub_overflow(_ticks, other._ticks, &ticks))
        ThrowTooLong();
    return TimeSpan(ticks);
}

DateTime::DateTime(int64_t ticks) : _ticks(ticks) {
    if (!IsInRange(ticks))
        throw std::out_of_range(fmt::format("{} ticks lie outside the years 1 to 9999", ticks));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<int64_t> date = TicksOfDate(year, month, day);
    const std::optional<int64_t> time = TicksOfTime(hour, minute, second);
    if (!date || !time)
        throw std::out_of_range("There is no such date and time");
    _ticks = *date + *time;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).day()));
}

DateTime DateTime::ToLocalTime() const {
    const std::time_t seconds = (*this - UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is added to the ticks, which keeps the fraction of a second. Clamping stops the
    // constructor from throwing when the offset crosses either end of the range.
    return DateTime(std::clamp<int64_t>(_ticks + local.tm_gmtoff * TimeSpan::TicksPerSecond, 0, MaxTicks));
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    int year = 0, month = 0, day = 0;
    if (!TakeNumber(text, year) || !Take(text, '-') || !TakeNumber(text, month) || !Take(text, '-') ||
        !TakeNumber(text, day))
        return std::nullopt;
    // The Z goes first, so a date with no time may carry one too.
    if (text.ends_with('Z'))
        text.remove_suffix(1);
    if (!text.empty() && !Take(text, 'T'))
        return std::nullopt;
    const std::optional<int64_t> date = TicksOfDate(year, month, day);
    // No time means midnight.
    const std::optional<int64_t> time = text.empty() ? 0 : ParseTimeOfDay(text);
    if (!date || !time)
        return std::nullopt;
    return DateTime(*date + *time);
}

std::string DateTime::ToString() const {
    // TimeOfDay is less than a day and not negative, so its text has neither sign nor days, and a
    // fraction only when there is one.
    return fmt::format("{:04}-{:02}-{:02}T{}Z", Year(), Month(), Day(), TimeOfDay().ToString());
}
