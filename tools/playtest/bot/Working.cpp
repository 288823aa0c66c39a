/*
 * Turns labour into errands: picking up items, breaking trees and rocks, refining, and investing
 * in buildings. The Offer functions choose targets and queue a routine for each, without moving
 * the hero themselves. The routines share one pattern: walk until the target is in focus and near
 * enough, act once, wait, and test again whether there is more to do. That test is made against
 * the world on every pass, so a blow or click that achieves nothing is simply repeated.
 */
#include "playtest/bot/Working.h"

#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "engine/scene/Scene.h"
#include "playtest/bot/Belongings.h"
#include "playtest/bot/Camp.h"
#include "playtest/bot/Hands.h"
#include "playtest/bot/Walker.h"
#include "units/items/PickableItem.h"
#include "units/items/Refinery.h"
#include "world/breakables/BreakableObjectEntity.h"
#include "world/buildings/BuildingEntity.h"
#include "world/buildings/BuildingsService.h"

#include <algorithm>

namespace {

constexpr float AxeReach = 1.9f;
constexpr float MarkerReach = 4;
// The wild is left alone.
constexpr float SafeDistance = 9;
// FindNearest keeps no more than this many targets for each call.
constexpr size_t Alternatives = 3;
constexpr double MarkerDelay = 0.4;
constexpr double ThrowingTime = 1;

// The nearest first.
template <typename T>
std::vector<T*> FindNearest(auto accepts) {
    std::vector<T*> found = Scene::FindAll<T>();
    // Things with an enemy within SafeDistance of them are dropped before the sort, so they take
    // none of the few places.
    std::erase_if(found, [&](const T* thing) {
        return !accepts(*thing) || Camp::NearestEnemy(thing->Object().Position(), SafeDistance);
    });
    std::ranges::stable_sort(found, {}, [](const T* thing) { return Camp::DistanceTo(*thing); });
    found.resize(std::min(found.size(), Alternatives));
    return found;
}

// Gives up on a tree that a blow already on its way has felled.
template <typename T>
Routine WalkIntoFocus(Ref<T> thing, float reach) {
    Walker walker;
    // Being near is not enough, since keys and markers act on what has the focus. The caller is
    // not told whether the hero arrived or the thing became unavailable, and so tests its own
    // condition again.
    while (thing->IsAvailable() && (Camp::Focus() != thing.Get() || Camp::DistanceTo(*thing) > reach)) {
        walker.StepTowards(thing->Object().Position());
        co_await NextFrame();
    }
    Hands::Steer({});
}

Routine PickUp(Ref<PickableItem> item) {
    Walker walker;
    // No key is pressed: the hero keeps walking at the item until it is gone or the bag has no
    // room for it.
    while (item && Belongings::HasRoomFor(item->data.id)) {
        walker.StepTowards(item->Object().Position());
        co_await NextFrame();
    }
}

Routine Harvest(Ref<BreakableObjectEntity> source, double secondsBetweenBlows) {
    while (!source->IsBroken()) {
        // Repeated before every blow, as the hero may have been pushed out of reach or lost the
        // focus since the last.
        co_await WalkIntoFocus(source, AxeReach);
        Hands::Tap(Hands::AttackKey);
        co_await Seconds(secondsBetweenBlows);
    }
}

Routine Refine(Ref<Refinery> refinery, int wanted) {
    const std::string product = refinery->Def()->ProductId;
    // Counts what is in the bag, not what was made here: with 3 there and 5 wanted, work stops
    // when the count reaches 5.
    while (refinery->CheckEnoughResource() && Belongings::CountInBag(product) < wanted) {
        co_await WalkIntoFocus(refinery, MarkerReach);
        co_await Seconds(MarkerDelay);
        co_await Hands::ClickButton(Camp::Markers());
    }
}

bool HasSomethingFor(const BuildingEntity& site) {
    const auto offer = Resolve<BuildingsService>()->GetResourcesThatCanBeInvested(site.GuidId());
    return offer && !offer->empty();
}

bool IsNearTree(const Component& thing, float treeRange) {
    // With Anywhere as the range this holds at any distance, because nothing finite exceeds
    // infinity.
    return Camp::Distance(thing.Object().Position(), Camp::TreePosition()) <= treeRange;
}

Routine Invest(Ref<BuildingEntity> site) {
    // The level at the start is kept, so one errand raises the building by one step at most. It
    // ends sooner if there is nothing left to put in.
    const int level = site->BuildingLevel();
    while (site->BuildingLevel() == level && HasSomethingFor(*site)) {
        co_await Working::Approach(site);
        co_await Hands::ClickButton(Camp::Markers());
        co_await Seconds(ThrowingTime);
    }
}

} // namespace

void Working::OfferLooting(Errands& errands, float range, float treeRange) {
    const auto isAtHand = [=](const PickableItem& item) {
        return Camp::DistanceTo(item) < range && IsNearTree(item, treeRange) &&
               Belongings::HasRoomFor(item.data.id);
    };
    for (PickableItem* item : FindNearest<PickableItem>(isAtHand))
        errands.push_back({Camp::Describe("pick up " + item->data.id, *item), 8, PickUp(item), 0, true});
}

void Working::OfferHarvesting(Errands& errands, const std::string& itemId, const Limits& limits) {
    const auto yieldsIt = [&](const BreakableObjectEntity& source) {
        // The definition is tested before its resource is read, so a source without one is
        // skipped.
        return !source.IsBroken() && source.Def() && source.Def()->ResourceId == itemId &&
               IsNearTree(source, limits.WorkRange);
    };
    for (BreakableObjectEntity* source : FindNearest<BreakableObjectEntity>(yieldsIt)) {
        errands.push_back({Camp::Describe("break the " + source->DefId(), *source), 30,
                           Harvest(source, limits.SecondsBetweenPresses())});
    }
}

void Working::OfferRefining(Errands& errands, Refinery& refinery, int wanted) {
    errands.push_back({"work at the " + refinery.Def()->Id, 40, Refine(&refinery, wanted)});
}

void Working::OfferInvesting(Errands& errands, BuildingEntity& site) {
    // Names the level being worked towards: a site at level 0 reads "build level 1".
    const std::string deed = fmt::format("build level {} of the {}", site.BuildingLevel() + 1, site.DefId());
    errands.push_back({Camp::Describe(deed, site), 30, Invest(&site)});
}

Routine Working::Approach(Ref<BuildingEntity> building) {
    co_await WalkIntoFocus(building, MarkerReach);
    co_await Seconds(MarkerDelay);
}
