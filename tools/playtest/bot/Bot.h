#pragma once

#include "playtest/bot/Errand.h"

#include <map>

// Handicaps, to find out what the game asks of a player.
struct PlayStyle {
    bool StandsIdle = false;
    bool SkipsTowers = false;
    // Does only what the hints say: fights at the Holy Tree, gathers and builds towers near it, eats, and
    // never trades, refines, dresses or trains.
    bool IsNovice = false;
};

// Plays the game, one errand at a time. It may look at the scene, but acts only through keys and the
// pointer. It remembers nothing that it could not see again, so it carries on from any save.
class Bot {
public:
    explicit Bot(PlayStyle style) : _style(style) {}

    // After each frame.
    void Think();
    void DropErrand();

private:
    // Each breaks off the errands of those before it.
    enum class Concern { Chores, Night, Danger, Nothing, Dialog };

    Concern MostUrgentConcern() const;
    Errands ErrandsFor(Concern concern) const;
    static void OfferNoviceErrands(Errands& errands, Concern concern);
    void Begin(Concern concern);

    const PlayStyle _style;
    Concern _concern = Concern::Nothing;
    RoutineHandle _steps;
    std::string _errandName;
    double _deadline = 0;
    // By the name of an errand, the time before which it is not taken up.
    std::map<std::string, double> _putOffUntil;
};
