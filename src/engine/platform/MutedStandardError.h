#pragma once

// Discards all that the process writes to standard error for as long as it lives. The system's sound and
// display libraries complain there of every driver that they try, which buries our own verdict.
class MutedStandardError {
public:
    MutedStandardError();
    ~MutedStandardError();

    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;

private:
    int _original;
};
