#pragma once

#include "playtest/bot/Errand.h"
#include "playtest/bot/Limits.h"

// Decides what to build next, and works back from its cost to the labour that it takes.
namespace Planning {

// The next step towards each building that can be raised or improved, the most rewarding first.
void OfferNextSteps(Errands& errands, bool skipsTowers);

// What the hints tell a newcomer to do: the towers and the buildings that they name, on the plots within
// the work range, from what grows there. One who does not weigh the plots takes the nearest first.
void OfferToldSteps(Errands& errands, const Limits& limits);

// How many more of the item the bag would need for the building that asks most of it.
int Shortage(const std::string& itemId);

} // namespace Planning
