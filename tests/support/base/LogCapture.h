#pragma once

#include "base/Log.h"

#include <string>
#include <vector>

// Records the log while it lives, and fails the test for each error that the test has not taken.
class LogCapture : public Tracked {
public:
    LogCapture();
    ~LogCapture() override;

    // Listens again after the globals have been reset.
    void Resubscribe();

    // Every line so far, of any type.
    const std::vector<std::string>& Lines() const { return _lines; }
    bool Contains(std::string_view text) const;

    // The errors and exceptions since the last call, which thereby count as expected.
    std::vector<std::string> TakeErrors();

private:
    void OnMessage(LogType type, std::string_view text);

    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
};
