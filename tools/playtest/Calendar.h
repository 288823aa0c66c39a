#pragma once

#include "base/Ticks.h"

#include <filesystem>

// Stands in for the device's calendar. It starts at a fixed date and runs with the game's clock; a file
// in the data folder lets the next run go on from where this one stopped.
class Calendar {
public:
    explicit Calendar(const std::filesystem::path& dataFolder);

    // Before each frame. Keeps the file a little ahead, so that time never runs backwards after a run
    // that was killed.
    void Reserve();
    // Records the exact moment.
    void Close();

private:
    void Record(DateTime moment);

    std::filesystem::path _file;
    DateTime _recorded;
};
