#pragma once

#include "playtest/bot/Errand.h"

namespace Trading {

// A call on each trader about once a day, to sell junk and to buy gear, supplies and scarce materials.
void OfferVisits(Errands& errands);

} // namespace Trading
