#pragma once

#include "engine/scene/Routine.h"

#include <string>
#include <vector>

// Something that the bot could do next. Its routine keeps at it until it is done; the bot breaks it off
// when it takes too long or something more urgent comes up.
struct Errand {
    // Tells it from every other, so that one which has failed can be left alone for a while.
    std::string Name;
    // Seconds until it has failed.
    double Patience = 0;
    Routine Steps;
    // Seconds from its start before it is worth doing again.
    double Rest = 0;
    // Taken up on the way, as loot that lies in sight, with no thought of how.
    bool IsOnTheWay = false;
};

// The best first. A routine does nothing until it is started, so listing errands is free of effects.
using Errands = std::vector<Errand>;
