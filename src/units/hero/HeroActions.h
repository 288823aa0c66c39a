#pragma once

#include "units/equipment/EquipmentManager.h"
#include "units/hero/UserAction.h"

class TowerEntity;

// Casts one of the hero's skills at his focus. While he has no such skill it is locked.
class UserUnitController::UseSkill : public UserAction {
public:
    using Finder = ActiveSkill* (*)(const Qel::Unit& hero);

    template <typename T>
    static ActiveSkill* Find(const Qel::Unit& hero) {
        return hero.GetSkill<T>();
    }

    UseSkill(UserUnitController& controller, Finder find);

    void Execute() override;
    SpriteRef IconSprite() const override;
    bool IsLocked() const override;
    bool IsOnCooldown() const override;
    float CooldownRemain() const override;
    bool ShowCounter() const override;
    int CounterValue() const override;

private:
    Finder _find;
    Ref<ActiveSkill> _skill;
};

// Its icon tells whether the hero strikes or shoots.
class UserUnitController::UseBasicAttack final : public UseSkill {
public:
    explicit UseBasicAttack(UserUnitController& controller);

    SpriteRef IconSprite() const override;
};

// Throws resources into the focused building.
class UserUnitController::Building final : public UseSkill {
public:
    explicit Building(UserUnitController& controller);

    SpriteRef IconSprite() const override;
};

// Uses whatever one equipment slot holds.
class UserUnitController::UseItem final : public UserAction {
public:
    UseItem(UserUnitController& controller, std::string_view slotId);

    // Null when the equipment has no slot of that id.
    const EquipmentManager::Slot* Slot() const { return _slot.Get(); }

    void Execute() override;
    ActionLayouts Layout() const override { return ActionLayouts::Item; }
    SpriteRef IconSprite() const override;
    bool IsLocked() const override;
    bool IsOnCooldown() const override;
    float CooldownRemain() const override;
    bool ShowCounter() const override;
    int CounterValue() const override;

private:
    bool HasItem() const;

    Ref<EquipmentManager> _equipmentManager;
    Ref<EquipmentManager::Slot> _slot;
};

// Turns the focused tower into one of another kind.
class UserUnitController::SwapTower final : public UserAction {
public:
    SwapTower(UserUnitController& controller, std::string towerDefId)
        : UserAction(controller), _towerDefId(std::move(towerDefId)) {}

    void Execute() override;
    SpriteRef IconSprite() const override;
    bool IsLocked() const override { return !FocusedBuiltTower(); }
    int CounterValue() const override { return 0; }

private:
    const TowerEntity* FocusedBuiltTower() const;

    std::string _towerDefId;
};
