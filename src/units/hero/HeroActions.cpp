/*
 * Implements the actions behind the hero's buttons: casting a skill, using an equipment slot and
 * swapping a tower. Each is bound to its skill, slot or tower id at construction and answers the
 * button's questions about icon, lock, cooldown and counter from the present state. A missing
 * skill or an empty slot reads as locked, with no cooldown. Execute makes its own checks, so an
 * unlocked button can still turn a press down.
 */
#include "units/hero/HeroActions.h"

#include "app/resources/AssetsContainer.h"
#include "app/resources/DesignContainer.h"
#include "backbone/commands/SharedLogicCommand.h"
#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "units/equipment/EquipmentSlots.h"
#include "units/hero/FocusModule.h"
#include "units/skills/BasicAttack.h"
#include "units/skills/BuildingsInteraction.h"
#include "units/unit/Attack.h"
#include "units/unit/GameUnit.h"
#include "units/unit/UnitMovementController.h"
#include "world/buildings/TowerEntity.h"

#include <algorithm>

// The lookup dereferences the controller's hero, so the hero must be set before any skill action
// is built.
UserUnitController::UseSkill::UseSkill(UserUnitController& controller, Finder find)
    : UserAction(controller), _find(find), _skill(find(*controller.Hero())) {}

void UserUnitController::UseSkill::Execute() {
    const Game::Unit& hero = *_controller.Hero();
    // A skill that was missing at construction is looked for again on each press. The query
    // methods do not retry, so until a press finds it the button still reads as locked.
    if (!_skill)
        _skill = _find(hero);
    // Checked before the turn below, so a skill that refuses does not change the hero's facing
    // here.
    if (!_skill || _skill->CheckUse() != ActiveSkill::UseFeedback::Success)
        return;

    IFocusable* target = _controller.Focus().Target();
    if (target)
        hero.MovementController()->FaceImmediate(target->WorldPosition());
    // A focus that is not a unit becomes null here, as does no focus at all, so the skill is then
    // used without a target unit.
    _skill->Use(dynamic_cast<Game::Unit*>(target));
}

SpriteRef UserUnitController::UseSkill::IconSprite() const {
    return _skill ? _assets->SkillIcon(_skill->Def().IconKey) : _assets->DefaultSkillIcon();
}

bool UserUnitController::UseSkill::IsLocked() const {
    if (!_skill)
        return true;
    // Just these two refusals lock the button. Any other leaves it open, and Execute drops the
    // press.
    const ActiveSkill::UseFeedback feedback = _skill->CheckUse();
    return feedback == ActiveSkill::UseFeedback::NotReady ||
           feedback == ActiveSkill::UseFeedback::WeaponRequired;
}

bool UserUnitController::UseSkill::IsOnCooldown() const {
    return _skill && _skill->CooldownTimer() > 0;
}

float UserUnitController::UseSkill::CooldownRemain() const {
    // Progress counts up while the button wants what is left: a progress of 0.25 gives 0.75.
    return _skill ? 1 - _skill->CooldownProgress() : 0;
}

bool UserUnitController::UseSkill::ShowCounter() const {
    return _skill && _skill->Def().MaxCharges > 0;
}

int UserUnitController::UseSkill::CounterValue() const {
    return _skill ? _skill->Charges() : 0;
}

UserUnitController::UseBasicAttack::UseBasicAttack(UserUnitController& controller)
    : UseSkill(controller, &Find<BasicAttack>) {}

SpriteRef UserUnitController::UseBasicAttack::IconSprite() const {
    const Qel::Unit::Attack* attack = _controller.Hero()->MainAttack();
    // A hero without a main attack gets the melee icon.
    return !attack || attack->IsMelee() ? _design->UserActions().Melee : _design->UserActions().Range;
}

UserUnitController::Building::Building(UserUnitController& controller)
    : UseSkill(controller, &Find<BuildingsInteraction>) {}

SpriteRef UserUnitController::Building::IconSprite() const {
    return _design->UserActions().Build;
}

UserUnitController::UseItem::UseItem(UserUnitController& controller, std::string_view slotId)
    : UserAction(controller) {
    // Without registered equipment _slot stays null, so the action reads as empty and locked, and
    // Execute logs UnidentifiedError.
    if (!ContainerHolder::Container().IsRegistred<EquipmentManager>())
        return;
    _equipmentManager = Resolve<EquipmentManager>();
    _slot = _equipmentManager->FindSlot(slotId);
}

void UserUnitController::UseItem::Execute() {
    const Perk::UseFeedbacks result =
        _slot ? _equipmentManager->TryUse(_slot.Get()) : Perk::UseFeedbacks::UnidentifiedError;
    if (result != Perk::UseFeedbacks::Success)
        Log::Info("Use Item Error: {}", NameOf(result));
}

bool UserUnitController::UseItem::HasItem() const {
    return _slot && !_slot->IsEmpty();
}

SpriteRef UserUnitController::UseItem::IconSprite() const {
    if (!HasItem())
        return {};
    // A slot can be filled and still have no item definition, hence the default icon.
    return _slot->ItemDef() ? _assets->ItemIcon(_slot->ItemDef()->IconKey) : _assets->DefaultItemIcon();
}

bool UserUnitController::UseItem::IsLocked() const {
    // HasItem is tested first because the perks are read through _slot, which may be null. One
    // perk on cooldown is enough to lock the whole item.
    return !HasItem() || std::ranges::any_of(_slot->ActivePerks(), [](const ActivePerk* perk) {
        return perk->CheckUse() == Perk::UseFeedbacks::IsOnCooldown;
    });
}

bool UserUnitController::UseItem::IsOnCooldown() const {
    return HasItem() && _slot->IsOnCooldown();
}

float UserUnitController::UseItem::CooldownRemain() const {
    return HasItem() ? _slot->CooldownFraction() : 0;
}

bool UserUnitController::UseItem::ShowCounter() const {
    return HasItem() && _slot->ItemDef() && _slot->ItemDef()->CanStack;
}

int UserUnitController::UseItem::CounterValue() const {
    return HasItem() ? _slot->ItemData().stack : 0;
}

const TowerEntity* UserUnitController::SwapTower::FocusedBuiltTower() const {
    // The cast gives null both for no focus and for a focus of another type, so callers need one
    // test for either case and for an unbuilt tower.
    const auto* tower = dynamic_cast<const TowerEntity*>(_controller.Focus().Target());
    return tower && tower->Built() ? tower : nullptr;
}

void UserUnitController::SwapTower::Execute() {
    const TowerEntity* tower = FocusedBuiltTower();
    // A tower that is already of this kind gets no command, although the button is not locked for
    // it.
    if (tower && tower->DefId() != _towerDefId)
        SharedLogicCommand::BuildingsModule::ChangeBuildingDef(tower->GuidId(), _towerDefId);
}

SpriteRef UserUnitController::SwapTower::IconSprite() const {
    return _assets->TowerIcon(_towerDefId);
}
