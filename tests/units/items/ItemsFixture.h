#pragma once

#include "app/scene/HeroProvider.h"
#include "backbone/commands/SharedLogicCommand.h"
#include "rules/storage/ItemData.h"
#include "support/game/ArenaTest.h"
#include "units/equipment/EquipmentSlots.h"
#include "units/items/InventoryManager.h"
#include "units/items/PickableItem.h"

// The arena with a hero, his managers and the real rules behind them. The bag has three slots.
class ItemsFixture : public ArenaTest, public Tracked, public IHeroProvider {
protected:
    enum EquipmentIndex { WeaponIndex, BodyIndex, SupplementIndex, FingerIndex, NeckIndex, UnitIndex };

    void SetUp() override;
    void RegisterComponents(ComponentRegistry& registry) override;
    DefinitionPages Pages() const override;
    Game::Unit* Hero() const override { return hero.Get(); }

    // Destroys the managers, if there are any, and makes new ones over the same profile.
    void CreateManagers(int bagCapacity = 3);

    void PutInBag(int index, const std::string& itemId, int stack = 1);
    // Puts the item straight into a slot of the equipment's storage.
    EquipmentManager::Slot& Wear(EquipmentIndex index, const std::string& itemId, int stack = 1);
    PickableItem& LayDown(const std::string& itemId, int stack, glm::vec3 position);

    // As "Wood 10, -, Sword 1".
    static std::string Contents(const StorageManager& manager);

    Ref<Game::Unit> hero;
    InventoryManager* bag = nullptr;
    EquipmentManager* equipment = nullptr;
    std::vector<std::string> sounds;

private:
    void StartRules();
    void Insert(const StorageManager& manager, int index, const std::string& itemId, int stack);

    Ref<SceneObject> _managers;
};
