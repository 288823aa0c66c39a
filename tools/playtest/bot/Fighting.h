#pragma once

#include "playtest/bot/Errand.h"
#include "playtest/bot/Limits.h"

namespace Fighting {

// Whether an enemy is upon the hero.
bool IsInDanger();
void OfferSelfDefence(Errands& errands);
// Meets the mobs that near the Holy Tree, and gathers their loot in between.
void OfferNightWatch(Errands& errands);
// A hero hurt beyond the limits' bound keeps away from his foes until he is nearly whole again.
void OfferBackingOff(Errands& errands, const Limits& limits);
// As a newcomer fights: with the sword alone, and never far from where he stands.
void OfferStandingFirm(Errands& errands, const Limits& limits);
// Stays at the Holy Tree and strikes whatever comes up to it.
void OfferKeepingToTheTree(Errands& errands, const Limits& limits);
// For a day with nothing left to do.
void OfferEarlyNight(Errands& errands);

} // namespace Fighting
