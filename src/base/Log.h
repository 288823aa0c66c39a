#pragma once

#include "base/Event.h"

#include <fmt/core.h>

#include <string_view>

enum class LogType { Info, Warning, Error, Exception };

// The game's log, on standard error. Any thread may write to it. A lone text is written as it
// stands; with arguments it is a format: Log::Warning("No sound named {}", name).
namespace Log {

// Raised for each line that the main thread writes.
inline GlobalEvent<LogType, std::string_view> onMessage;

void Write(LogType type, std::string_view text);
void WriteFormatted(LogType type, fmt::string_view format, fmt::format_args args);

// Lines below this type still raise onMessage but are not printed.
void SetLowestPrinted(LogType type);

inline void Info(std::string_view text) {
    Write(LogType::Info, text);
}
inline void Warning(std::string_view text) {
    Write(LogType::Warning, text);
}
inline void Error(std::string_view text) {
    Write(LogType::Error, text);
}

template <typename First, typename... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    WriteFormatted(LogType::Info, format, fmt::make_format_args(first, rest...));
}
template <typename First, typename... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
             const Rest&... rest) {
    WriteFormatted(LogType::Warning, format, fmt::make_format_args(first, rest...));
}
template <typename First, typename... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    WriteFormatted(LogType::Error, format, fmt::make_format_args(first, rest...));
}

// Inside a catch block: writes the exception being handled, and where it happened.
void CurrentException(std::string_view where);

} // namespace Log
