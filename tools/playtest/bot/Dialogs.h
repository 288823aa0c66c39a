#pragma once

#include "playtest/bot/Errand.h"

// What the game puts in the player's way.
namespace Dialogs {

bool IsOneWaiting();
// Follows the tutorial, watches the video after a death, and declines the rest.
void OfferAnswer(Errands& errands);
// Closes a screen that an errand left open when it was broken off.
void OfferTidyingUp(Errands& errands);

} // namespace Dialogs
