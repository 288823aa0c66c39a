#pragma once

#include "core/sharedlogic/definitions/ItemDefs.h"
#include "rules/storage/ItemData.h"
#include "units/equipment/EquipmentManager.h"
#include "units/unit/Unit.h"

// One place for gear. It gives the hero the perks of its item; a subclass adds what its kind of gear
// does. Set and Clear need the hero.
class EquipmentManager::Slot : public Tracked {
public:
    Slot(EquipmentManager& controller, std::string id) : _controller(controller), _id(std::move(id)) {}

    const std::string& Id() const { return _id; }
    bool IsEmpty() const { return _isEmpty; }
    const ::ItemData& ItemData() const { return _itemData; }
    // Of the item set last, even when that has been taken off. Null for an unknown item.
    const ::ItemDef* ItemDef() const { return _itemDef; }
    const std::vector<std::unique_ptr<Perk>>& Perks() const { return _perks; }
    std::vector<ActivePerk*> ActivePerks() const;

    bool IsOnCooldown() const { return MaxCooldownTimer() > 0; }
    // In seconds; 0 without perks.
    float MaxCooldownTimer() const;
    float MaxCooldownDuration() const;
    // The share of the cooldown that is still to run; 0 for an item that has none.
    float CooldownFraction() const;

    virtual void Set(const ::ItemData& data);
    // The same item with another stack or durability.
    void SetSoft(const ::ItemData& data);
    virtual void Clear();

protected:
    Game::Unit& Hero() const;
    const Definitions& Defs() const { return *_controller._definitions; }
    const IResourceLoaderService& ResourceLoader() const { return *_controller._resourceLoader; }

private:
    void CreatePerks();

    EquipmentManager& _controller;
    std::string _id;
    bool _isEmpty = true;
    ::ItemData _itemData;
    const ::ItemDef* _itemDef = nullptr;
    std::vector<std::unique_ptr<Perk>> _perks;
};

// Puts a weapon in the hero's hand and makes its attack his main one.
class EquipmentManager::WeaponSlot final : public Slot {
public:
    using Slot::Slot;

    // Of the weapon set last, even when that has been taken off.
    const EqpWeaponDef* WeaponDef() const { return _weaponDef; }

    void Set(const ::ItemData& data) override;
    void Clear() override;

private:
    void ShowModel() const;
    void GiveAttack();

    const EqpWeaponDef* _weaponDef = nullptr;
    // False when the attack is one that the hero had anyway, and must keep.
    bool _addedAttack = false;
};

// Raises the hero's defence.
class EquipmentManager::ArmorSlot final : public Slot {
public:
    using Slot::Slot;

    const EqpArmorDef* ArmorDef() const { return _armorDef; }

    void Set(const ::ItemData& data) override;
    void Clear() override;

private:
    const EqpArmorDef* _armorDef = nullptr;
    std::shared_ptr<Qel::Unit::Modifier> _modifier;
};

// Holds a tool, which does nothing for the hero beyond its perks.
class EquipmentManager::ToolSlot final : public Slot {
public:
    ToolSlot(EquipmentManager& controller, std::string id, ToolsTypes type)
        : Slot(controller, std::move(id)), _type(type) {}

    ToolsTypes Type() const { return _type; }
    const EqpToolDef* ToolDef() const { return _toolDef; }

    void Set(const ::ItemData& data) override;
    void Clear() override;

private:
    ToolsTypes _type;
    const EqpToolDef* _toolDef = nullptr;
};
