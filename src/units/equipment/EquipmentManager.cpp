/*
 * Turns the contents of the hero's equipment storage into working slots with perks. The storage is
 * the source of truth: changes are made there by commands, and its onSlotChanged event leads
 * through ApplyStorageSlot to Equip or Unequip. A storage index and an equipment slot id are two
 * names for one place, joined by _slotsIds. The hero may appear later than this object, so what
 * was stored before is applied by HeroSetupRoutine. Hits given and taken wear down the weapon and
 * the armor.
 */
#include "units/equipment/EquipmentManager.h"

#include "app/scene/HeroProvider.h"
#include "backbone/commands/SharedLogicCommand.h"
#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "core/di/GameContainerExtensions.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "engine/audio/Audio.h"
#include "rules/hero/EquipmentModule.h"
#include "rules/storage/StorageModule.h"
#include "units/equipment/EquipmentSlots.h"
#include "units/unit/Attack.h"
#include "units/unit/GameUnit.h"
#include "units/unit/UnitTime.h"

EquipmentManager::EquipmentManager() = default;
EquipmentManager::~EquipmentManager() = default;

void EquipmentManager::OnCreate() {
    StorageManager::OnCreate();
    // The defaults are inserted before OnStart subscribes to slot changes, so it is
    // HeroSetupRoutine that puts them on the hero.
    if (!Resolve<EquipmentModule>()->DefaultIsAquired(StorageId()))
        GiveDefaultEquipment();
    CreateSlots();
    ContainerHolder::Container().RegisterInstance<EquipmentManager>(this);
}

void EquipmentManager::OnStart() {
    _storageModule->onItemBroke.Subscribe(this, &EquipmentManager::OnItemBroke);
    StartRoutine(HeroSetupRoutine());
    // The event covers all storages, so others are filtered out. Changes that come before the hero
    // exists are dropped by ApplyStorageSlot and caught up by the routine.
    _storageModule->onSlotChanged.Subscribe(this, [this](const std::string& storageId, int slotIndex) {
        if (storageId == StorageId())
            ApplyStorageSlot(slotIndex);
    });
    Game::Unit::Events::onEnemyHitted.Subscribe(this, &EquipmentManager::OnEnemyHitted);
    Qel::Unit::Events::onTakesDamage.Subscribe(
        this, [this](Qel::Unit& victim, const Damage&, const Damage::Result&) {
            if (&victim == Unit())
                Wear(_armorSlotIndex);
        });
}

void EquipmentManager::OnFrame() {
    for (const auto& slot : _slots) {
        for (const auto& perk : slot->Perks())
            perk->OnUpdate(UnitTime::FrameDelta());
    }
}

void EquipmentManager::OnDestroy() {
    GameContainerExtensions::UnregisterInstance<EquipmentManager>(ContainerHolder::Container(), this);
}

void EquipmentManager::GiveDefaultEquipment() {
    for (const EqpDefaultDef& row : _definitions->EqpDefaultDefs)
        GiveDefaultItem(row);
    // Remembered even if some rows were skipped, so those are not tried again.
    SharedLogicCommand::EquipmentModule::RememberDefaultAquired(StorageId());
}

void EquipmentManager::GiveDefaultItem(const EqpDefaultDef& row) {
    const ItemDef* item = _definitions->ItemDefDict.Find(row.ItemId);
    if (!item) {
        Log::Warning("ItemDef '{}' doesn't exist.", row.ItemId);
        return;
    }
    const int index = GetStorageSlotIndex(row.SlotId);
    // An index below 0 means that this storage has no such slot; it must be ruled out before the
    // storage is asked.
    if (index < 0 || !_storageModule->IsEmpty(StorageId(), index)) {
        Log::Warning("Can't equip default item '{}' - slot is occupied or undefined.", row.ItemId);
        return;
    }
    // With a stack limit of 20, a row that asks for 0 gives 1 and one that asks for 50 gives 20.
    const int stack = std::clamp(row.Stack, 1, StorageModule::GetStackLimit(*item));
    SharedLogicCommand::StorageModule::Insert(item->Id, stack, item->Durability, StorageId(), index);
}

void EquipmentManager::CreateSlots() {
    for (const EqpSlotDef& def : _definitions->EqpSlotDefs) {
        // Definitions that this storage has no place for get no slot.
        if (GetStorageSlotIndex(def.Id) < 0)
            continue;
        if (std::unique_ptr<Slot> slot = CreateSlot(def))
            _slots.push_back(std::move(slot));
    }

    // Notes where weapon and armor lie, so that Wear needs no search on each hit. If two places
    // have the same type, the last one counts.
    for (int index = 0; index < StorageCapacity(); ++index) {
        const EqpSlotDef* def = _definitions->EqpSlotDefDict.Find(_slotsIds[index]);
        if (!def)
            Log::Warning("Slot '{}' is not defined", _slotsIds[index]);
        else if (def->Type == EqpSlotTypes::Body)
            _armorSlotIndex = index;
        else if (def->Type == EqpSlotTypes::Weapon)
            _weaponSlotIndex = index;
    }
}

std::unique_ptr<EquipmentManager::Slot> EquipmentManager::CreateSlot(const EqpSlotDef& def) {
    switch (def.Type) {
    case EqpSlotTypes::Weapon:
        return std::make_unique<WeaponSlot>(*this, def.Id);
    case EqpSlotTypes::Body:
        return std::make_unique<ArmorSlot>(*this, def.Id);
    case EqpSlotTypes::ToolLumber:
        return std::make_unique<ToolSlot>(*this, def.Id, ToolsTypes::Lumber);
    case EqpSlotTypes::ToolMine:
        return std::make_unique<ToolSlot>(*this, def.Id, ToolsTypes::Mine);
    case EqpSlotTypes::Finger:
    case EqpSlotTypes::Neck:
    case EqpSlotTypes::Supplement:
    case EqpSlotTypes::Unit:
        // These types need no behavior beyond that of the base slot.
        return std::make_unique<Slot>(*this, def.Id);
    default:
        return nullptr;
    }
}

Routine EquipmentManager::HeroSetupRoutine() {
    // Looks again each frame until the hero is there. Only filled places are applied after that,
    // since new slots have nothing to clear.
    while (!Unit())
        co_await NextFrame();
    for (int index = 0; index < StorageCapacity(); ++index) {
        if (!_storageModule->IsEmpty(StorageId(), index))
            ApplyStorageSlot(index);
    }
}

Game::Unit* EquipmentManager::Unit() const {
    // Looked up on each call and not kept, so the result can be null and callers check it.
    return FindHero();
}

EquipmentManager::Slot* EquipmentManager::FindSlot(std::string_view eqpSlotId) const {
    const auto found = std::ranges::find(_slots, eqpSlotId, &Slot::Id);
    return found != _slots.end() ? found->get() : nullptr;
}

int EquipmentManager::GetStorageSlotIndex(std::string_view eqpSlotId) const {
    const auto found = std::ranges::find(_slotsIds, eqpSlotId);
    // The position in _slotsIds is itself the storage index, and GetEquipmentSlotId goes the other
    // way.
    return found != _slotsIds.end() ? static_cast<int>(found - _slotsIds.begin()) : -1;
}

std::string EquipmentManager::GetEquipmentSlotId(int storageSlotIndex) const {
    return storageSlotIndex >= 0 && storageSlotIndex < StorageCapacity() ? _slotsIds[storageSlotIndex] : "";
}

void EquipmentManager::ApplyStorageSlot(int slotIndex) {
    Slot* slot = FindSlot(GetEquipmentSlotId(slotIndex));
    if (!slot || !Unit())
        return;
    // The storage has already changed by now; the slot is only brought into line with it.
    if (_storageModule->IsEmpty(StorageId(), slotIndex))
        Unequip(*slot);
    else
        Equip(_storageModule->GetData(StorageId(), slotIndex), *slot);
}

void EquipmentManager::Equip(const ItemData& data, Slot& slot) {
    // A different item is cleared away first and then set up in full. The same id keeps what the
    // slot has and goes through SetSoft instead.
    if (!slot.IsEmpty() && slot.ItemData().id != data.id)
        slot.Clear();
    if (slot.IsEmpty())
        slot.Set(data);
    else
        slot.SetSoft(data);
    onSlotChanged.Raise(slot);
}

void EquipmentManager::Unequip(Slot& slot) {
    slot.Clear();
    onSlotChanged.Raise(slot);
}

Perk::UseFeedbacks EquipmentManager::TryUse(Slot* slot) {
    const std::vector<ActivePerk*> perks = slot ? slot->ActivePerks() : std::vector<ActivePerk*>();
    if (perks.empty())
        return Perk::UseFeedbacks::UnidentifiedError;
    // All perks are asked before the first one is used. If the second of two refuses, the first
    // has not been spent, and the caller gets the reason of the refusal.
    for (const ActivePerk* perk : perks) {
        if (const Perk::UseFeedbacks feedback = perk->CheckUse(); feedback != Perk::UseFeedbacks::Success)
            return feedback;
    }

    for (ActivePerk* perk : perks)
        perk->Use();
    // Spending the last of the stack empties the slot, and so destroys the perks.
    if (slot->ItemDef() && slot->ItemDef()->SpendOnUse)
        SharedLogicCommand::StorageModule::RemoveStack(1, StorageId(), GetStorageSlotIndex(slot->Id()));

    // Read after the spending, so listeners get no id when the last piece has been used up.
    const auto itemId = slot->IsEmpty() ? std::nullopt : std::optional(slot->ItemData().id);
    Game::Unit::Events::onItemUsed.Raise(*Unit(), itemId);
    return Perk::UseFeedbacks::Success;
}

// Takes one point of durability from the item in the slot. A null or empty slot is left alone.
void EquipmentManager::TryDamageSlot(const Slot* slot) {
    if (slot && !slot->IsEmpty())
        SharedLogicCommand::StorageModule::RemoveDurability(1, StorageId(), GetStorageSlotIndex(slot->Id()));
}

void EquipmentManager::Wear(int slotIndex) {
    if (slotIndex < 0)
        return;
    // An empty place yields no definition, and items that cannot break lose nothing.
    const ItemDef* item = _definitions->ItemDefDict.Find(_storageModule->GetId(StorageId(), slotIndex));
    if (item && item->CanBreak)
        SharedLogicCommand::StorageModule::RemoveDurability(1, StorageId(), slotIndex);
}

void EquipmentManager::OnEnemyHitted(Game::Unit& caster) {
    // Hits by other units and the hero's ranged attacks do not wear the weapon.
    if (&caster == Unit() && caster.MainAttack() && caster.MainAttack()->IsMelee())
        Wear(_weaponSlotIndex);
}

void EquipmentManager::OnItemBroke(const std::string& storageId, int, const std::string& itemId) {
    // The kind of slot comes from the definition of the broken item, not from the slot, so it does
    // not matter whether the item is still there.
    const EqpItemDef* item = _definitions->EqpItemDefs.Find(&EqpItemDef::ItemId, itemId);
    if (storageId != StorageId() || !item || !Unit())
        return;
    if (item->SlotType == EqpSlotTypes::Weapon)
        Audio::PlayAt(_weaponBrokeSound, Unit()->Position());
    else if (item->SlotType == EqpSlotTypes::Body)
        Audio::PlayAt(_armorBrokeSound, Unit()->Position());
}

// Decides whether an item may be moved into a slot: it must be equipment, the slot must be
// defined, and the types must match. A weapon is refused by a body slot, for instance. Whether the
// slot is already taken is not considered, and each refusal is logged with its reason.
bool EquipmentManager::IncomingTransferValid(const std::string& fromStorageId, int fromSlotIndex,
                                             int toSlotIndex) const {
    const std::string itemId = _storageModule->GetId(fromStorageId, fromSlotIndex);
    const EqpItemDef* item = _definitions->EqpItemDefs.Find(&EqpItemDef::ItemId, itemId);
    if (!item) {
        Log::Info("Item '{}' is not an equipment", itemId);
        return false;
    }
    const std::string eqpSlotId = GetEquipmentSlotId(toSlotIndex);
    const EqpSlotDef* slot = _definitions->EqpSlotDefDict.Find(eqpSlotId);
    if (!slot) {
        Log::Info("Slot '{}' is not defined", eqpSlotId);
        return false;
    }
    if (item->SlotType != slot->Type) {
        Log::Info("Slot type mismatch (item slot type: '{}', widget slot type: '{}')", NameOf(item->SlotType),
                  NameOf(slot->Type));
        return false;
    }
    return true;
}
