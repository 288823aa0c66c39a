#pragma once

#include "engine/scene/Component.h"
#include "units/items/ItemToss.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class BreakableObjectEntity;
class Definitions;
class IResourceLoaderService;
class IResourceReciever;
struct LootDef;
struct LootMapDef;
namespace Qel {
class Unit;
}

// Spills the loot of whatever is killed or broken, and stages the throw with which the hero puts
// resources into a building. Loot reaches the profile only when it is picked up.
class LootManager final : public Component {
public:
    void Loot(const Qel::Unit& unit);
    void Loot(const BreakableObjectEntity& breakable);
    void Loot(std::span<const LootMapDef* const> tables, glm::vec3 origin, float radius);

    // Rolls one table, never picking an entry twice. Every unit is an item of its own, not yet thrown.
    std::vector<PickableItem*> GenerateLoot(const LootMapDef& map, glm::vec3 origin);
    // Moves each item by the radius in a random direction, and tosses it on from there.
    void AnimateDropExplosive(std::span<PickableItem* const> items, float radius);

    // Invests once the last model has landed. Ignored while an earlier throw is under way.
    void ThrowResourcesInBuilding(const Qel::Unit& unit, const IResourceReciever& receiver);
    void InvestItems(Qel::Unit& investor, IResourceReciever& receiver);

    // Throws one model for each id. With no ids or without either end, nothing happens or is called.
    void ThrowItemsFromTo(std::vector<std::string> itemIds, SceneObject* from, SceneObject* to,
                          std::function<void()> onComplete = {});
    // A throw set up in the scene, for tuning its look.
    void AnimateThrow();

    static constexpr auto Fields(auto field) {
        using S = LootManager;
        return std::tuple{field("Drop", &S::_drop),
                          field("ThrowAnimFromTransform", &S::_throwAnimFromTransform),
                          field("ThrowAnimToTransform", &S::_throwAnimToTransform),
                          field("ThrowAnimItemsIds", &S::_throwAnimItemsIds),
                          field("ThrowAnimLength", &S::_throwAnimLength),
                          field("ThrowResourcesSound", &S::_throwResourcesSound)};
    }

    static constexpr auto Dependencies(auto field) {
        using S = LootManager;
        return std::tuple{field("Definitions", &S::_definitions),
                          field("ResourceLoader", &S::_resourceLoader)};
    }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // `pick` counts from 0, and `candidates` includes the entry; they spread the items round the origin.
    void SpawnEntry(const LootDef& entry, int pick, int candidates, glm::vec3 origin,
                    std::vector<PickableItem*>& items);
    Routine ThrowItems(std::vector<std::string> itemIds, Ref<SceneObject> from, Ref<SceneObject> to,
                       std::function<void()> onComplete);

    std::shared_ptr<Definitions> _definitions;
    std::shared_ptr<IResourceLoaderService> _resourceLoader;
    Ref<PickableItem> _pickableItemTemplate;

    ItemToss _drop;
    Ref<SceneObject> _throwAnimFromTransform;
    Ref<SceneObject> _throwAnimToTransform;
    std::vector<std::string> _throwAnimItemsIds;
    // The seconds over which the models of one throw leave, at most.
    float _throwAnimLength = 2;
    std::string _throwResourcesSound;

    bool _canInvest = true;
};
