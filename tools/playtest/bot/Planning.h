#pragma once

#include "playtest/bot/Errand.h"

// Decides what to build next, and works back from its cost to the labour that it takes.
namespace Planning {

// The next step towards each building that can be raised or improved, the most rewarding first.
void OfferNextSteps(Errands& errands, bool skipsTowers);

// What the hints tell a newcomer to do: towers alone, on the plots within treeRange of the Holy Tree, and
// only those that take nothing but what grows within that range.
void OfferToldSteps(Errands& errands, float treeRange);

// How many more of the item the bag would need for the building that asks most of it.
int Shortage(const std::string& itemId);

} // namespace Planning
