#pragma once

#include "playtest/bot/Errand.h"

// Decides what to build next, and works back from its cost to the labour that it takes.
namespace Planning {

// The next step towards each building that can be raised or improved, the most rewarding first.
void OfferNextSteps(Errands& errands, bool skipsTowers);

// How many more of the item the bag would need for the building that asks most of it.
int Shortage(const std::string& itemId);

} // namespace Planning
