#pragma once

#include "engine/Engine.h"
#include "playtest/Album.h"
#include "playtest/Calendar.h"
#include "playtest/Monkey.h"
#include "playtest/Report.h"
#include "playtest/bot/Bot.h"
#include "startup/DataFolderLock.h"

struct PlaytestOptions {
    std::filesystem::path DataFolder;
    std::filesystem::path ConfigFile;
    uint64_t Seed = 1;
    // Whichever limit is reached first ends the run.
    std::optional<int> Nights;
    std::optional<double> MaxSeconds;
    // Nothing is drawn when this is empty.
    std::filesystem::path ScreenshotFolder;
    PlayStyle Style;
    bool HasMonkey = false;
};

// One run of the real game on a fixed clock, with the bot at the controls.
class Playtest {
public:
    // Throws when the game cannot start.
    explicit Playtest(PlaytestOptions options);

    // Plays to the limit, saves and prints the summary. Returns the program's exit code.
    int Run();

private:
    void Play();
    void RunFrame();
    bool ShouldGoOn() const;
    void SaveAndAwaitBackend();

    const PlaytestOptions _options;
    const DataFolderLock _lock;
    Engine _engine;
    Calendar _calendar;
    Report _report;
    Album _album;
    Bot _bot;
    Monkey _monkey;
};
