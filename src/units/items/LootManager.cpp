/*
 * Turns a kill or a break into items on the ground, and plays the throw of resources into a
 * building before they are invested. On the first path an event leads to Loot, which finds the
 * matching tables, rolls each with GenerateLoot and scatters the result. On the second,
 * ThrowResourcesInBuilding lists the item ids, ThrowItems launches their models over several
 * frames, and the callback at its end invests. _canInvest is held false between those two moments.
 */
#include "units/items/LootManager.h"

#include "app/resources/ResourceLoaderService.h"
#include "app/resources/ResourcePath.h"
#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "engine/audio/Audio.h"
#include "units/effects/ThrowItemAnimation.h"
#include "units/items/ItemModelController.h"
#include "units/items/PickableItem.h"
#include "units/model/UnitModelController.h"
#include "utils/maths/RandomUtils.h"
#include "world/breakables/BreakableObjectEntity.h"
#include "world/buildings/BuildingsService.h"
#include "world/buildings/IResourceReciever.h"

#include <algorithm>

namespace {

constexpr float BreakableLootRadius = 2;
constexpr float LongestThrowInterval = 0.2f;
// Seconds from the last model's start until it has landed.
constexpr float ThrowLandingTime = 0.5f;
constexpr float ThrowSoundFadeTime = 0.2f;

// The tables that the rows name, each once and in the order of their own page.
template <typename Row>
std::vector<const LootMapDef*> TablesOf(const std::vector<const Row*>& rows, const Definitions& definitions) {
    return definitions.LootMapDefs.WhereIf(
        [&](const LootMapDef& map) { return std::ranges::count(rows, map.Id, &Row::MapId) > 0; });
}

// Takes an entry out, by weight. Null when none has any.
const LootDef* DrawEntry(std::vector<const LootDef*>& candidates) {
    std::vector<float> weights;
    for (const LootDef* candidate : candidates)
        weights.push_back(candidate->Weight);
    // The weights stand in the order of the candidates, so the index drawn from one list is valid
    // in the other.
    const int index = DunmarLib::RandomUtils::GetRandomIndex(weights);
    if (index < 0)
        return nullptr;

    const LootDef* entry = candidates[index];
    // Removing the entry from the caller's list is what keeps a later pick from drawing it again.
    candidates.erase(candidates.begin() + index);
    return entry;
}

} // namespace

void LootManager::OnCreate() {
    ContainerHolder::Container().RegisterInstance<LootManager>(this);
}

void LootManager::OnStart() {
    // The definitions and the resource loader must be in place before an event can call Loot and
    // before the template is loaded below.
    BuildUp(this);
    Qel::Unit::Events::onKilled.Subscribe(this, [this](Qel::Unit& victim, Component*) { Loot(victim); });
    BreakablesEvents::onBroken.Subscribe(this, [this](BreakableObjectEntity& broken) { Loot(broken); });
    _pickableItemTemplate = _resourceLoader->LoadResource<PickableItem>(ResourcePath::Items::BaseTemplate);
}

void LootManager::OnDestroy() {
    ContainerHolder::Container().Unregister<LootManager>();
}

void LootManager::Loot(const Qel::Unit& unit) {
    const auto rows = _definitions->UnitLootDefs.Where(&UnitLootDef::UnitId, unit.Id());
    // The body size is the scatter radius, so a bigger victim spills its loot wider.
    Loot(TablesOf(rows, *_definitions), unit.Position(), unit.Def().BodySize);
}

void LootManager::Loot(const BreakableObjectEntity& breakable) {
    Log::Info("Looting {} (def id: '{}'...)", breakable.Object().Name(), breakable.DefId());
    const auto rows = _definitions->BreakableLootDefs.Where(&BreakableLootDef::ObjectId, breakable.DefId());
    Loot(TablesOf(rows, *_definitions), breakable.Object().Position(), BreakableLootRadius);
}

void LootManager::Loot(std::span<const LootMapDef* const> tables, glm::vec3 origin, float radius) {
    for (const LootMapDef* table : tables)
        AnimateDropExplosive(GenerateLoot(*table, origin), radius);
}

std::vector<PickableItem*> LootManager::GenerateLoot(const LootMapDef& map, glm::vec3 origin) {
    std::vector<PickableItem*> items;
    // This roll decides for the whole table, before any entry is drawn.
    if (DunmarLib::RandomUtils::Bool(map.NoneChance))
        return items;

    const int picks = DunmarLib::RandomUtils::IntegerInclusive(map.ItemsMin, map.ItemsMax);
    std::vector<const LootDef*> candidates = _definitions->LootDefs.Where(&LootDef::MapId, map.Id);
    // Three picks from a table of two entries end after the second, when no candidates are left.
    for (int pick = 0; pick < picks && !candidates.empty(); ++pick) {
        // Counted before the draw, which shortens the list, so that the drawn entry is included.
        const int candidateCount = static_cast<int>(candidates.size());
        const LootDef* entry = DrawEntry(candidates);
        if (!entry) {
            Log::Warning("Loot map '{}' has no entry with a weight left to pick", map.Id);
            break;
        }
        SpawnEntry(*entry, pick, candidateCount, origin, items);
    }
    return items;
}

void LootManager::SpawnEntry(const LootDef& entry, int pick, int candidates, glm::vec3 origin,
                             std::vector<PickableItem*>& items) {
    const ItemDef* def = _definitions->ItemDefDict.Find(entry.ItemId);
    if (!def) {
        Log::Error("Loot map '{}' names the unknown item '{}'", entry.MapId, entry.ItemId);
        return;
    }
    const ItemModelController* model = ItemModelController::LoadTemplate(*_resourceLoader, *def);
    if (!model)
        return;

    // An item that can't stack comes singly, whatever range its entry gives.
    const int count =
        def->CanStack ? DunmarLib::RandomUtils::IntegerInclusive(entry.StackMin, entry.StackMax) : 1;
    for (int i = 0; i < count; ++i) {
        // The division is between integers, so the step is in whole degrees. For the first pick
        // from 4 candidates with a count of 3, the step is 360 / 7 = 51, and the items stand at 0,
        // 51 and 102 degrees.
        const int degrees = 360 / (candidates + count) * (pick + i);
        const float angle = glm::radians(static_cast<float>(degrees));
        const glm::vec3 position = origin + glm::vec3(std::cos(angle), 0, std::sin(angle));
        items.push_back(&PickableItem::Spawn(*_pickableItemTemplate, {def->Id, 1, def->Durability}, *model,
                                             position, PickableItem::RandomYaw()));
    }
}

void LootManager::AnimateDropExplosive(std::span<PickableItem* const> items, float radius) {
    for (PickableItem* item : items) {
        // Turning about the vertical keeps the direction level and of length 1, as ItemToss
        // expects.
        const glm::vec3 outward = PickableItem::RandomYaw() * Axis::Forward;
        // The items already stand 1 from the origin, so a radius of 2 leaves them between 1 and 3
        // away from it, depending on how the two directions meet.
        item->Object().SetPosition(item->Object().Position() + outward * radius);
        _drop.Apply(*item, outward);
    }
}

void LootManager::ThrowResourcesInBuilding(const Qel::Unit& unit, const IResourceReciever& receiver) {
    if (!_canInvest)
        return;

    const Ref<BuildingsService> buildings = Resolve<BuildingsService>();
    const std::string buildingId = receiver.Id();
    std::vector<std::string> itemIds;
    if (const auto resources = buildings->GetResourcesThatCanBeInvested(buildingId)) {
        for (const ResourceInvestData& resource : *resources) {
            const ItemData item = ItemData::From(resource);
            // A stack of 3 adds its id three times, and so throws three models. The lower bound
            // matters because a negative count would turn into a huge unsigned one.
            itemIds.insert(itemIds.end(), std::max(item.stack, 0), item.id);
        }
    }
    if (itemIds.empty())
        return;

    SceneObject* from = unit.Model().GetPoint(UnitKeyPoints::ProjectileOrigin);
    // Without a point to throw from, the investment still takes place, at once and with no
    // animation.
    if (!from) {
        buildings->InvestResourcesInBuilding(buildingId);
        return;
    }

    _canInvest = false;
    // There are ids and both ends here, so ThrowItemsFromTo does start the routine, and its
    // callback can release the flag. The building's id is copied because the callback runs long
    // after this call, when the receiver may be gone.
    ThrowItemsFromTo(std::move(itemIds), from, &receiver.ReceiveTransform(), [this, buildings, buildingId] {
        _canInvest = true;
        buildings->InvestResourcesInBuilding(buildingId);
    });
}

void LootManager::InvestItems(Qel::Unit& investor, IResourceReciever& receiver) {
    receiver.InvestResources(investor, {});
}

void LootManager::AnimateThrow() {
    ThrowItemsFromTo(_throwAnimItemsIds, _throwAnimFromTransform.Get(), _throwAnimToTransform.Get());
}

void LootManager::ThrowItemsFromTo(std::vector<std::string> itemIds, SceneObject* from, SceneObject* to,
                                   std::function<void()> onComplete) {
    if (!itemIds.empty() && from && to)
        StartRoutine(ThrowItems(std::move(itemIds), from, to, std::move(onComplete)));
}

Routine LootManager::ThrowItems(std::vector<std::string> itemIds, Ref<SceneObject> from, Ref<SceneObject> to,
                                std::function<void()> onComplete) {
    Sound sound = Audio::PlayFollowing(_throwResourcesSound, *from);
    // Five models would get 2 / 5 = 0.4 seconds each, which is cut to 0.2; twenty get 0.1.
    // ThrowItemsFromTo turns away an empty list, so the size is not 0.
    const float interval =
        std::clamp(_throwAnimLength / static_cast<float>(itemIds.size()), 0.0f, LongestThrowInterval);

    // Either end may be destroyed during a wait, so both are tested again before each model.
    // Losing one stops the remaining models, but the callback below still runs.
    for (size_t i = 0; i < itemIds.size() && from && to; ++i) {
        const ItemDef* def = _definitions->ItemDefDict.Find(itemIds[i]);
        const auto* model = def ? ItemModelController::LoadTemplate(*_resourceLoader, *def) : nullptr;
        // An id without a definition or a model is passed over without a pause.
        if (!model)
            continue;
        Instantiate(*model, &Object()).ThrowItemAnimation().Animate(from->Position(), *to);
        // No pause follows the last model, because the landing time below is counted from its
        // start.
        if (i + 1 < itemIds.size())
            co_await Seconds(interval);
    }

    co_await Seconds(ThrowLandingTime);
    sound.FadeOut(ThrowSoundFadeTime);
    if (onComplete)
        onComplete();
}
