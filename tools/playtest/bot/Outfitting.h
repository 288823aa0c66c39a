#pragma once

#include "playtest/bot/Errand.h"

// Visits to the inventory screen.
namespace Outfitting {

// Puts on the best gear, spends attribute points, and smashes junk when the bag is nearly full.
void OfferDressing(Errands& errands);
// The same, but only for a hero whose weapon has broken or whose food has run out.
void OfferRearming(Errands& errands);

} // namespace Outfitting
