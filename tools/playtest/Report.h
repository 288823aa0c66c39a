#pragma once

#include "engine/scene/Routine.h"

#include <chrono>

enum class TDLevelStatus;

// Keeps the score of a run, and tells of it on standard output in one JSON object a line.
class Report : public Tracked {
public:
    Report();

    // A night that the hero's death cuts short has no outcome, and is played again.
    int NightsEnded() const { return _nightsWon + _nightsLost; }
    // Or since the start, before the first.
    double SecondsSinceDawn() const;
    int Errors() const { return _errors; }
    // The game does not go on after the backend has turned a request down.
    bool WasRefused() const { return _wasRefused; }

    void PrintSummary(double gameSeconds) const;

private:
    Routine WatchSaves();
    void OnNightEnded(TDLevelStatus outcome);

    const std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    double _lastDawn = 0;
    // The hero's since then, as a share.
    float _lowestHealth = 1;
    int _nightsWon = 0;
    int _nightsLost = 0;
    int _deaths = 0;
    int _errors = 0;
    bool _wasRefused = false;
};
