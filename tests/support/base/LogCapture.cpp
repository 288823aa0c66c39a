/*
 * Subscribes to the log and keeps two lists: each line, and the errors still to be accounted for,
 * which the destructor turns into test failures.
 */
#include "support/base/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

LogCapture::LogCapture() {
    Resubscribe();
}

LogCapture::~LogCapture() {
    for (const std::string& error : _errors)
        ADD_FAILURE() << "Unexpected error in the log: " << error;
}

void LogCapture::Resubscribe() {
    // Dropping an earlier subscription first keeps a line from being recorded twice.
    Log::onMessage.UnsubscribeAll(this);
    Log::onMessage.Subscribe(this, &LogCapture::OnMessage);
}

bool LogCapture::Contains(std::string_view text) const {
    return std::ranges::any_of(_lines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

std::vector<std::string> LogCapture::TakeErrors() {
    return std::exchange(_errors, {});
}

void LogCapture::OnMessage(LogType type, std::string_view text) {
    _lines.emplace_back(text);
    if (type >= LogType::Error)
        _errors.emplace_back(text);
}
