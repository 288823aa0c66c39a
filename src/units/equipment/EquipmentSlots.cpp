/*
 * Turns an item in a slot into effects on the hero, and takes them back when the slot is cleared.
 * Set stores the item, looks up its definition and creates its perks; the weapon and armor
 * versions run that first and then add a model and an attack, or a defence modifier. Clear undoes
 * this from what the slot has remembered. Set drops nothing that an earlier item left, so Clear
 * must come between two items, while SetSoft serves for changes to the same one.
 */
#include "units/equipment/EquipmentSlots.h"

#include "app/resources/ResourceLoaderService.h"
#include "app/resources/ResourcePath.h"
#include "base/Log.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "units/model/UnitModelController.h"
#include "units/model/WeaponModelController.h"
#include "units/stats/Modifier.h"
#include "units/unit/GameUnit.h"

Game::Unit& EquipmentManager::Slot::Hero() const {
    return *Ref<Game::Unit>(_controller.Unit());
}

// The slot keeps ownership, so these pointers are good only until Clear destroys the perks.
std::vector<ActivePerk*> EquipmentManager::Slot::ActivePerks() const {
    std::vector<ActivePerk*> active;
    for (const auto& perk : _perks) {
        if (auto* match = dynamic_cast<ActivePerk*>(perk.get()))
            active.push_back(match);
    }
    return active;
}

float EquipmentManager::Slot::MaxCooldownTimer() const {
    float longest = 0;
    for (const auto& perk : _perks)
        longest = std::max(longest, perk->CooldownTimer());
    return longest;
}

float EquipmentManager::Slot::MaxCooldownDuration() const {
    int longest = 0;
    for (const auto& perk : _perks)
        longest = std::max(longest, perk->CommonDef().Cooldown);
    return static_cast<float>(longest);
}

float EquipmentManager::Slot::CooldownFraction() const {
    const float duration = MaxCooldownDuration();
    // The longest timer is set against the longest duration, even if they belong to different
    // perks. With durations 10 and 4 and timers 3 and 4, the result is 4 / 10 = 0.4. The check
    // keeps an item without cooldown from dividing by zero.
    return duration > 0 ? MaxCooldownTimer() / duration : 0;
}

void EquipmentManager::Slot::Set(const ::ItemData& data) {
    _itemData = data;
    _itemDef = Defs().ItemDefDict.Find(data.id);
    // Reads the id from _itemData, which therefore has to be stored first.
    CreatePerks();
    _isEmpty = false;
}

void EquipmentManager::Slot::SetSoft(const ::ItemData& data) {
    // The perks stay as they are, so a change of stack or durability does not restart their
    // cooldowns.
    _itemData = data;
    _isEmpty = false;
}

void EquipmentManager::Slot::Clear() {
    // Each perk is told while it still exists; the next step destroys them all.
    for (const auto& perk : _perks)
        perk->OnRemoved();
    _perks.clear();
    _itemData = {};
    _isEmpty = true;
}

void EquipmentManager::Slot::CreatePerks() {
    const auto granted = Defs().ItemPerkDefs.Where(&ItemPerkDef::ItemId, _itemData.id);
    const auto addIfGranted = [&](const PerkDef& def) {
        // Walking the definitions rather than the granted rows means that a perk listed twice for
        // an item is still added once. Active perks come before passive ones.
        if (std::ranges::count(granted, def.Id, &ItemPerkDef::PerkId) == 0)
            return;
        if (std::unique_ptr<Perk> perk = Perk::Create(Hero(), def))
            _perks.emplace_back(std::move(perk))->OnAdded();
    };
    std::ranges::for_each(Defs().ActivePerkDefs, addIfGranted);
    std::ranges::for_each(Defs().PassivePerkDefs, addIfGranted);
}

void EquipmentManager::WeaponSlot::Set(const ::ItemData& data) {
    Slot::Set(data);
    _weaponDef = Defs().EqpWeaponDefs.Find(&EqpWeaponDef::ItemId, data.id);
    // Such an item keeps its perks but brings neither model nor attack.
    if (!_weaponDef) {
        Log::Warning("There is no EqpWeaponDef for the item '{}'", data.id);
        return;
    }
    ShowModel();
    GiveAttack();
}

void EquipmentManager::WeaponSlot::ShowModel() const {
    if (_weaponDef->ModelFilename.empty()) {
        Log::Warning("EqpWeaponDef with id '{}' field 'ModelFilename' is NULL or empty!", _weaponDef->ItemId);
        return;
    }
    const std::string path = ResourcePath::Weapons::GetTemplatePath(_weaponDef->ModelFilename);
    Hero().Model().DisplayWeapon(ResourceLoader().LoadResource<WeaponModelController>(path));
}

void EquipmentManager::WeaponSlot::GiveAttack() {
    const std::string& attackId = _weaponDef->AttackId;
    // Melee definitions win if both tables hold the id.
    const AttackDef* attack = Defs().MeleeAttackDefs.Find(&AttackDef::Id, attackId);
    if (!attack)
        attack = Defs().RangeAttackDefs.Find(&AttackDef::Id, attackId);
    if (!attack) {
        Log::Warning("EquipmentWeaponDefs[{}]: there is no AttackDef with id '{}'!", _weaponDef->ItemId,
                     attackId);
        return;
    }
    // The switch below happens even if the hero already had this attack; the flag only decides
    // whether Clear removes it.
    _addedAttack = Hero().AddAttack(*attack);
    Hero().SwitchAttack(attackId);
}

void EquipmentManager::WeaponSlot::Clear() {
    Slot::Clear();
    // The exchange resets the flag, so a second Clear cannot remove the attack again. _weaponDef
    // is still the one set last, which supplies the id.
    if (std::exchange(_addedAttack, false))
        Hero().RemoveAttack(_weaponDef->AttackId);
    Hero().Model().ClearWeapon();
}

void EquipmentManager::ArmorSlot::Set(const ::ItemData& data) {
    Slot::Set(data);
    _armorDef = Defs().EqpArmorDefs.Find(&EqpArmorDef::ItemId, data.id);
    if (!_armorDef)
        return;
    // The slot holds on to this very object, because Clear needs it to take the modifier off
    // again.
    _modifier = std::make_shared<Qel::Unit::PropertyModifier>(Hero().defence());
    _modifier->value = static_cast<float>(_armorDef->Defence);
    _modifier->source = &Hero();
    Hero().AddModifier(_modifier);
}

void EquipmentManager::ArmorSlot::Clear() {
    Slot::Clear();
    _armorDef = nullptr;
    if (_modifier)
        Hero().RemoveModifier(std::exchange(_modifier, nullptr));
}

void EquipmentManager::ToolSlot::Set(const ::ItemData& data) {
    // An item without a tool definition leaves _toolDef null, and its perks work all the same.
    Slot::Set(data);
    _toolDef = Defs().EqpToolDefs.Find(&EqpToolDef::ItemId, data.id);
}

void EquipmentManager::ToolSlot::Clear() {
    Slot::Clear();
    _toolDef = nullptr;
}
