#pragma once

#include "base/Ref.h"
#include "playtest/bot/Errand.h"

class BuildingEntity;
class Refinery;

// The hero's labour. Planning decides what it is for.
namespace Working {

void OfferLooting(Errands& errands, float range);
// The nearest few trees or rocks that yield the item.
void OfferHarvesting(Errands& errands, const std::string& itemId);
// Until the bag holds so many of the product, or the raw material runs out.
void OfferRefining(Errands& errands, Refinery& refinery, int wanted);
void OfferInvesting(Errands& errands, BuildingEntity& site);

// Walks up to a building until its marker is shown.
Routine Approach(Ref<BuildingEntity> building);

} // namespace Working
