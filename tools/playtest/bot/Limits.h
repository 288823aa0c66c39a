#pragma once

#include <limits>

// What the player behind the hero can do. The bot's own limits waste nothing. A person's are those of the
// newcomers whose tries in a window, knowing only the README and the hints, ended at the second level.
struct Limits {
    // At 30 frames a second. Five presses a second is a quick player's pace.
    int FramesBetweenPresses = 6;
    // Seconds from something that comes up until the hero turns to it, and between two looks round a fight.
    double Reaction = 0;
    // Seconds of the night before one who is at work sees that it has fallen.
    double NightUnseen = 0;
    // Seconds at the start of each day in which he gets nothing done: he reads what the night has left, and
    // looks round the camp for what to do.
    double LostEachDay = 0;
    // Seconds before each new kind of errand by day, in which he looks for the way to it.
    double Hesitation = 0;
    // Seconds more, the first time he does a kind of work: to find a bench, a recipe or a button.
    double Learning = 0;
    // Metres from the Holy Tree within which he works by day.
    float WorkRange = std::numeric_limits<float>::infinity();
    // The share of the hero's health at which he backs away from the fight, until he has nearly all of it
    // back. With none, he fights on.
    float BacksOffBelow = 0;
    // Whether he weighs the plots, or builds on whichever he comes by first.
    bool WeighsPlots = true;
    // Whether he improves what stands. The hints say nothing of it.
    bool RaisesBuildings = true;

    double SecondsBetweenPresses() const { return FramesBetweenPresses / 30.0; }
    int ReactionFrames() const { return static_cast<int>(Reaction * 30); }
};

// A newcomer as the hints describe him: he keeps near the tree, and otherwise plays at the bot's pace.
constexpr Limits NoviceLimits{.WorkRange = 25};

// A newcomer as the tries show him. The figures are those that make him fail where the tries failed, on
// the content as it stood then: he reaches the second level after 17 to 24 minutes, and wins a third of its
// nights. docs/playtest.md has the calibration.
constexpr Limits PersonLimits{
    .FramesBetweenPresses = 10,
    .Reaction = 1.5,
    .NightUnseen = 8,
    .LostEachDay = 50,
    .Hesitation = 30,
    .Learning = 60,
    .WorkRange = 40,
    .BacksOffBelow = 0.8f,
    .WeighsPlots = false,
    .RaisesBuildings = false,
};
