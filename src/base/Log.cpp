/*
 * Prints log lines at or above a threshold and hands those of the main thread to listeners. The
 * other functions end in Write, which decides about printing and about raising the event
 * separately.
 */
#include "base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <atomic>
#include <thread>

namespace {

// Set during static initialisation, which normally runs on the thread that goes on to enter main.
const std::thread::id MainThread = std::this_thread::get_id();

// These two are not Globals: worker threads use them, and so does the code that resets the globals.
std::atomic<LogType> lowestPrinted = LogType::Info;

// The static local is built once, on first use, even when several threads log at the same moment.
spdlog::logger& Printer() {
    static spdlog::logger printer = [] {
        spdlog::logger logger("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        logger.set_pattern("%T.%e %^%l%$: %v");
        return logger;
    }();
    return printer;
}

spdlog::level::level_enum LevelOf(LogType type) {
    switch (type) {
    case LogType::Info:
        return spdlog::level::info;
    case LogType::Warning:
        return spdlog::level::warn;
    default:
        return spdlog::level::err;
    }
}

} // namespace

void Log::Write(LogType type, std::string_view text) {
    // Relies on LogType listing its values from least to most severe.
    if (type >= lowestPrinted)
        Printer().log(LevelOf(type), spdlog::string_view_t(text.data(), text.size()));
    if (std::this_thread::get_id() == MainThread)
        onMessage.Raise(type, text);
}

void Log::WriteFormatted(LogType type, fmt::string_view format, fmt::format_args args) {
    Write(type, fmt::vformat(format, args));
}

void Log::SetLowestPrinted(LogType type) {
    lowestPrinted = type;
}

void Log::CurrentException(std::string_view where) {
    try {
        // Rethrows the exception being handled to learn its type; with none being handled this
        // would end in std::terminate.
        throw;
    } catch (const std::exception& exception) {
        Write(LogType::Exception, fmt::format("{}: {}", where, exception.what()));
    } catch (...) {
        Write(LogType::Exception, fmt::format("{}: unknown exception", where));
    }
}
