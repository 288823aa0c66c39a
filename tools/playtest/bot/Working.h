#pragma once

#include "base/Ref.h"
#include "playtest/bot/Errand.h"
#include "playtest/bot/Limits.h"

#include <limits>

class BuildingEntity;
class Refinery;

// The hero's labour. Planning decides what it is for.
namespace Working {

// A distance from the Holy Tree that sets no bound.
constexpr float Anywhere = std::numeric_limits<float>::infinity();

// What lies within range of the hero, and within treeRange of the Holy Tree.
void OfferLooting(Errands& errands, float range, float treeRange = Anywhere);
// The nearest few trees or rocks that yield the item, of those within the work range, struck at the
// limits' pace.
void OfferHarvesting(Errands& errands, const std::string& itemId, const Limits& limits);
// Until the bag holds so many of the product, or the raw material runs out.
void OfferRefining(Errands& errands, Refinery& refinery, int wanted);
void OfferInvesting(Errands& errands, BuildingEntity& site);

// Walks up to a building until its marker is shown.
Routine Approach(Ref<BuildingEntity> building);

} // namespace Working
