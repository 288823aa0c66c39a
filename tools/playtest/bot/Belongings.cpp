/*
 * Answers the bot's questions about the bag and the worn equipment from the game's storage,
 * equipment and definition tables. It keeps no state, so each answer is worked out afresh. The
 * choice of junk builds on the rest: an item's slot decides whether it is judged as material or as
 * gear, and gear is compared by merit.
 */
#include "playtest/bot/Belongings.h"

#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "rules/storage/StorageModule.h"
#include "rules/trading/TradingModule.h"
#include "units/equipment/EquipmentSlots.h"
#include "units/items/InventoryManager.h"

namespace {

// More of one material than any building asks for.
constexpr int Plenty = 99;
constexpr int SuppliesToKeep = 12;

bool IsMaterial(const std::string& itemId) {
    const auto definitions = Resolve<Definitions>();
    return definitions->BuildingCostDefs.Find(&BuildingCostDef::ItemId, itemId) ||
           definitions->RefineryDefs.Find(&RefineryDef::ResourceId, itemId);
}

bool IsJunk(const ItemData& item) {
    using namespace Belongings;
    if (item.id.empty() || item.id == TradingModule::CurrencyId)
        return false;
    const std::optional<EqpSlotTypes> slot = SlotFor(item.id);
    // A material goes only if 99 would remain without this stack: of 120 in the bag, a stack of 20
    // is junk, as 100 remain, but one of 30 is kept.
    if (!slot)
        return !IsMaterial(item.id) || CountInBag(item.id) - item.stack >= Plenty;

    // What can break is worth a spare.
    const ItemDef& def = DefOf(item.id);
    const int toKeep = def.CanStack ? SuppliesToKeep : def.CanBreak ? 2 : 1;
    // The count includes this stack, so it is taken off to see what would be left. A breakable
    // item goes when two others are at least as good (3 - 1 = 2), and stays when there is one.
    // Merit 0 goes whatever the count.
    return Merit(item.id) == 0 || CountGear(*slot, Merit(item.id)) - item.stack >= toKeep;
}

} // namespace

const std::string& Belongings::BagId() {
    return Resolve<InventoryManager>()->StorageId();
}

const ItemDef& Belongings::DefOf(const std::string& itemId) {
    return Resolve<Definitions>()->ItemDefDict.At(itemId);
}

std::vector<ItemData> Belongings::ContentsOf(const std::string& storageId) {
    const auto storages = Resolve<StorageModule>();
    std::vector<ItemData> contents;
    // The position in the list is the slot's number, which FindJunk relies on for its result.
    for (int slot = 0; slot < storages->GetStorageCapacity(storageId); ++slot)
        contents.push_back(storages->GetData(storageId, slot));
    return contents;
}

int Belongings::CountInBag(const std::string& itemId) {
    return Resolve<StorageModule>()->GetSumStack(BagId(), itemId);
}

int Belongings::FreeSlots() {
    return static_cast<int>(std::ranges::count(ContentsOf(BagId()), "", &ItemData::id));
}

bool Belongings::HasRoomFor(const std::string& itemId) {
    int slot = 0;
    int taken = 0;
    // The call needs somewhere to put the slot and the amount; only its yes or no is used here.
    return Resolve<StorageModule>()->CheckCanStore(itemId, 1, BagId(), slot, taken);
}

std::optional<EqpSlotTypes> Belongings::SlotFor(const std::string& itemId) {
    const EqpItemDef* row = Resolve<Definitions>()->EqpItemDefs.Find(&EqpItemDef::ItemId, itemId);
    return row ? std::optional(row->SlotType) : std::nullopt;
}

ItemData Belongings::Worn(EqpSlotTypes slot) {
    const EquipmentManager::Slot* worn = Resolve<EquipmentManager>()->FindSlot(NameOf(slot));
    return worn && !worn->IsEmpty() ? worn->ItemData() : ItemData();
}

bool Belongings::IsReady(EqpSlotTypes slot) {
    const EquipmentManager::Slot* worn = Resolve<EquipmentManager>()->FindSlot(NameOf(slot));
    return worn && !worn->IsEmpty() && !worn->IsOnCooldown();
}

int Belongings::Merit(const std::string& itemId) {
    const auto definitions = Resolve<Definitions>();
    const EqpWeaponDef* weapon = definitions->EqpWeaponDefs.Find(&EqpWeaponDef::ItemId, itemId);
    // A weapon is taken for a bow when its attack is listed among the range attacks.
    const bool isBow = weapon && definitions->RangeAttackDefs.Find(&RangeAttackDef::Id, weapon->AttackId);
    // The price at which an item sells stands for its quality.
    return itemId.empty() || isBow ? 0 : DefOf(itemId).SellPrice;
}

int Belongings::CountGear(EqpSlotTypes slot, int leastMerit) {
    std::vector<ItemData> owned = ContentsOf(BagId());
    owned.push_back(Worn(slot));
    int count = 0;
    for (const ItemData& item : owned) {
        // An item without a slot compares unequal to any slot and is left out. Stacks are added
        // up, so 5 in one stack count as 5.
        if (SlotFor(item.id) == slot && Merit(item.id) >= leastMerit)
            count += item.stack;
    }
    return count;
}

std::optional<int> Belongings::FindJunk() {
    const std::vector<ItemData> bag = ContentsOf(BagId());
    const auto junk = std::ranges::find_if(bag, IsJunk);
    return junk != bag.end() ? std::optional(static_cast<int>(junk - bag.begin())) : std::nullopt;
}
