/*
 * Gives the log its data types, each with a Fields function that pairs JSON names with member
 * pointers. ServerLog collects LogMessage lines in a LogMessagesGroup, which serves both as the
 * body of a post and as the contents of the log file. LogErrorsPack is posted on its own and is
 * not kept in a file.
 */
#pragma once

#include "base/Guid.h"
#include "base/Ticks.h"

#include <string>
#include <tuple>
#include <vector>

// What the log server receives, as JSON.

enum class LogLevel { Log, Debug, Error, Exception };

enum class Platform { Android, iOS, Editor, Standalone, Other };

struct LogMessage {
    DateTime Time;
    // The running number, a blank and the text.
    std::string Message;
    std::string Tag;
    LogLevel Type = LogLevel::Log;
    Guid PlayerId;
    std::string PlayerIdString;
    std::string Game;
    std::string BuildVersion;
    ::Platform Platform = Platform::Other;

    // A saved file is read back through this same list, so a name changed here no longer matches
    // the files of earlier runs.
    static constexpr auto Fields(auto field) {
        using S = LogMessage;
        return std::tuple{field("Time", &S::Time),         field("Message", &S::Message),
                          field("Tag", &S::Tag),           field("Type", &S::Type),
                          field("PlayerId", &S::PlayerId), field("PlayerIdString", &S::PlayerIdString),
                          field("Game", &S::Game),         field("BuildVersion", &S::BuildVersion),
                          field("Platform", &S::Platform)};
    }
};

struct LogMessagesGroup {
    std::vector<LogMessage> Messages;

    static constexpr auto Fields(auto field) {
        return std::tuple{field("Messages", &LogMessagesGroup::Messages)};
    }
};

struct LogErrorsPack {
    std::string Game;
    std::vector<std::string> Errors;

    static constexpr auto Fields(auto field) {
        return std::tuple{field("Game", &LogErrorsPack::Game), field("Errors", &LogErrorsPack::Errors)};
    }
};
