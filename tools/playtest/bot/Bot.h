#pragma once

#include "playtest/bot/Errand.h"
#include "playtest/bot/Limits.h"

#include <map>
#include <optional>
#include <set>

// Handicaps, to find out what the game asks of a player.
struct PlayStyle {
    bool StandsIdle = false;
    bool SkipsTowers = false;
    // Does only what the hints say: fights at the Holy Tree, gathers and builds towers near it, eats, and
    // never trades, refines, dresses or trains.
    bool IsNovice = false;
    // The novice's errands within a person's limits.
    bool IsPerson = false;
};

// Plays the game, one errand at a time. It may look at the scene, but acts only through keys and the
// pointer. It remembers nothing that it could not see again, so it carries on from any save.
class Bot {
public:
    explicit Bot(PlayStyle style);

    // After each frame.
    void Think();
    void DropErrand();

private:
    // Each breaks off the errands of those before it.
    enum class Concern { Chores, Night, Danger, Nothing, Dialog };

    Concern MostUrgentConcern() const;
    Errands ErrandsFor(Concern concern) const;
    void OfferNoviceErrands(Errands& errands, Concern concern) const;
    bool HasNoticed(Concern concern);
    Routine Prepare(const Errand& errand, Routine steps);
    void Begin(Concern concern);

    const PlayStyle _style;
    const Limits _limits;
    Concern _concern = Concern::Nothing;
    // The more urgent concern that has come up while an errand runs, and since when.
    std::optional<Concern> _comingUp;
    double _comingUpSince = 0;
    // The last kind of work taken up by day, and all those done so far in this run.
    std::string _kindOfWork;
    std::set<std::string> _known;
    RoutineHandle _steps;
    std::string _errandName;
    double _deadline = 0;
    // By the name of an errand, the time before which it is not taken up.
    std::map<std::string, double> _putOffUntil;
};
