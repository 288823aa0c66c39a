/*
 * Keeps rows of slots in State and changes them through commands that look up a slot, rewrite it
 * and schedule events. SlotsOf and FindSlot turn a missing storage into no slots and a null slot,
 * so that callers need little checking of their own. Where the rules of an item matter, its
 * definition supplies the stack limit and the durability. Queries that plan several steps work on
 * a StorageDraft and leave State alone; the steps are then carried out by commands. Pointers and
 * spans into the slots last only until a storage is created, resized or dropped.
 */
#include "rules/storage/StorageModule.h"

#include "rules/Arithmetic.h"
#include "rules/StateLists.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// A slot that runs out keeps its durability.
void TakeFromStack(StorageSlotState& slot, int32_t count) {
    // The present stack is the upper bound, so a negative count adds nothing. Taking 5 from 3
    // leaves 0, and the slot then loses its id.
    slot.Stack = LimitToInt32(int64_t{slot.Stack} - count, 0, slot.Stack);
    if (slot.Stack == 0)
        slot.ItemId.reset();
}

// The larger half moves, and is as good as new.
void Split(StorageSlotState& source, StorageSlotState& target, const ItemDef& def) {
    // A stack of 5 sends 3 and keeps 2. A single item moves whole, since 0.5 is rounded up to 1.
    const int32_t moved = CeilToInt(static_cast<float>(source.Stack) * 0.5f);
    // The target is filled first, because TakeFromStack may reset the id that is copied here.
    target.Setup(source.ItemId, moved, def.Durability);
    TakeFromStack(source, moved);
}

// False, with nothing changed, if the target can take no more.
bool TryMerge(StorageSlotState& source, StorageSlotState& target, int32_t stackLimit) {
    const int64_t sum = int64_t{source.Stack} + target.Stack;
    const int32_t merged = LimitToInt32(sum, 0, stackLimit);
    // With a limit of 10, 8 dropped on 7 makes 10 and leaves 5. A target at or over the limit
    // gains nothing, and TransferInternal then swaps the slots instead.
    if (merged <= target.Stack)
        return false;
    target.Stack = merged;
    source.Stack = LimitToInt32(sum - merged);
    if (source.Stack == 0)
        source.Clear();
    return true;
}

// Whatever exceeds the limit ends up in the source.
void Pour(StorageSlotState& source, StorageSlotState& target, int32_t stackLimit) {
    // With a limit of 10, 4 poured onto 8 makes 10 and leaves 2. Poured onto a full stack of 10,
    // all 4 stay in the source.
    const int64_t sum = int64_t{source.Stack} + target.Stack;
    target.Stack = LimitToInt32(sum, MinInt32, stackLimit);
    if (sum > stackLimit)
        source.Stack = LimitToInt32(sum - stackLimit);
    else
        source.Clear();
}

void MoveOrSwap(StorageSlotState& source, StorageSlotState& target) {
    std::swap(source, target);
    // An empty slot may carry leftover numbers that are saved and hashed, so one that lands in the
    // source is brought back to the cleared form.
    if (source.IsEmpty())
        source.Clear();
}

// Far more than any storage needs. A command may come from the network, and must not fill the memory.
constexpr int32_t MaxCapacity = 10'000;

size_t SlotCount(int32_t capacity) {
    if (capacity > MaxCapacity)
        throw std::out_of_range("A storage cannot have " + std::to_string(capacity) + " slots");
    // A negative capacity counts as 0. CreateStorage refuses it beforehand, while AlternateStorage
    // lets it through and ends up with no slots.
    return std::max(capacity, 0);
}

} // namespace

int32_t StorageModule::GetStackLimit(const ItemDef& def) {
    if (!def.CanStack)
        return 1;
    // A stackable item with a limit of 0 or less is bounded only by what the number can hold.
    return def.StackLimit > 0 ? def.StackLimit : MaxInt32;
}

bool StorageModule::StorageExists(const std::string& storageId) const {
    return FindElement(State.Storages, &StorageState::Id, storageId) != nullptr;
}

int32_t StorageModule::GetStorageCapacity(const std::string& storageId) const {
    return static_cast<int32_t>(SlotsOf(storageId).size());
}

bool StorageModule::IsEmpty(const std::string& storageId, int32_t slotIndex) const {
    const StorageSlotState* slot = FindSlot(storageId, slotIndex);
    return !slot || slot->IsEmpty();
}

std::string StorageModule::GetId(const std::string& storageId, int32_t slotIndex) const {
    return GetData(storageId, slotIndex).id;
}

ItemData StorageModule::GetData(const std::string& storageId, int32_t slotIndex) const {
    const StorageSlotState* slot = FindSlot(storageId, slotIndex);
    return slot ? ItemData::From(*slot) : ItemData{};
}

int32_t StorageModule::GetSumStack(const std::string& storageId, const std::string& itemId) const {
    // Summed in 64 bits, so that CheckedInt32 sees the true total and not one that has wrapped.
    int64_t sum = 0;
    for (const StorageSlotState& slot : SlotsOf(storageId))
        if (slot.ItemId == itemId)
            sum += slot.Stack;
    return CheckedInt32(sum);
}

bool StorageModule::CheckCanStore(const std::string& id, int32_t count, const std::string& storageId,
                                  int32_t& index, int32_t& taken) const {
    index = -1;
    taken = 0;
    const ItemDef* def = _itemDefs->Find(&ItemDef::Id, id);
    if (!def)
        return false;

    const int32_t limit = GetStackLimit(*def);
    const auto slots = SlotsOf(storageId);
    auto found = std::ranges::find_if(slots, [&](const StorageSlotState& slot) {
        return !slot.IsEmpty() && slot.ItemId == id && slot.Stack < limit;
    });
    if (found == slots.end())
        found = std::ranges::find_if(slots, &StorageSlotState::IsEmpty);
    if (found == slots.end())
        return false;

    index = static_cast<int32_t>(found - slots.begin());
    // An empty slot offers the whole limit, whatever Stack it still holds. With a limit of 10, 7
    // in the slot and a count of 5, taken is 3.
    taken = LimitToInt32(int64_t{limit} - (found->IsEmpty() ? 0 : found->Stack), MinInt32, count);
    return true;
}

bool StorageModule::CheckCanStore(const std::string& id, int32_t count, const std::string& storageId,
                                  std::vector<StorageSlotData>& plan) const {
    const ItemDef* def = _itemDefs->Find(&ItemDef::Id, id);
    auto draft = Draft(storageId);
    // An unknown item or storage yields the default plan, which has no steps and is not complete.
    StoragePlan planned = def && draft ? draft->Store(id, count, GetStackLimit(*def)) : StoragePlan{};
    plan = std::move(planned.Steps);
    return planned.Complete;
}

bool StorageModule::CheckCanSpend(const std::string& id, int32_t count, const std::string& storageId,
                                  int32_t& index, int32_t& taken) const {
    const auto slots = SlotsOf(storageId);
    index = -1;
    // The strict comparison keeps the first of several equally large stacks, which is also where
    // the planning overload begins.
    for (int32_t i = 0; i < std::ssize(slots); ++i)
        if (slots[i].ItemId == id && (index < 0 || slots[i].Stack > slots[index].Stack))
            index = i;
    taken = index < 0 ? 0 : std::min(slots[index].Stack, count);
    return index >= 0;
}

bool StorageModule::CheckCanSpend(const std::string& id, int32_t count, const std::string& storageId,
                                  std::vector<StorageSlotData>& plan) const {
    auto draft = Draft(storageId);
    StoragePlan planned = draft ? draft->Spend(id, count) : StoragePlan{};
    plan = std::move(planned.Steps);
    return planned.Complete;
}

bool StorageModule::CheckCanSpend(const std::string& id, int32_t count, const std::string& storageId) const {
    std::vector<StorageSlotData> plan;
    return CheckCanSpend(id, count, storageId, plan);
}

std::optional<StorageDraft> StorageModule::Draft(const std::string& storageId) const {
    // Without this check a missing storage would pass for one with no slots, and a plan for 0
    // items on it would count as complete.
    if (!StorageExists(storageId))
        return std::nullopt;
    return StorageDraft(SlotsOf(storageId));
}

// The result tells whether there was a slot to write, and AddItem needs it to decide on its second
// event. Writing the same contents again still schedules onSlotChanged.
bool StorageModule::TryInsert(const std::optional<std::string>& itemId, int32_t stack, int32_t durability,
                              const std::string& storageId, int32_t slotIndex) {
    StorageSlotState* slot = FindSlot(storageId, slotIndex);
    if (!slot)
        return false;
    slot->Setup(itemId, stack, durability);
    onSlotChanged.Schedule(storageId, slotIndex);
    return true;
}

void StorageModule::CreateStorage(const std::string& storageId, int32_t capacity) {
    // An existing storage keeps its size and contents, so whoever wants a fresh one has to drop it
    // first, as the restocking of a trader does.
    if (StorageExists(storageId))
        return;
    if (capacity < 0)
        throw std::out_of_range("The storage '" + storageId + "' cannot have a negative capacity");
    // New slots have durability 0 here, whereas those added by AlternateStorage are cleared and
    // have 1. The difference reaches the saved and hashed state.
    State.Storages->push_back({storageId, std::vector<StorageSlotState>(SlotCount(capacity))});
}

void StorageModule::AlternateStorage(const std::string& storageId, int32_t capacity) {
    StorageState* storage = FindElement(State.Storages, &StorageState::Id, storageId);
    if (!storage)
        return;
    const size_t size = SlotCount(capacity);
    // Shrinking cuts slots off the end together with their contents, and no event tells of it.
    // Growing leaves the present slots where they are.
    if (ElementsOf(storage->Slots).size() != size)
        EnsureList(storage->Slots).resize(size, StorageSlotState().Clear());
}

void StorageModule::DropStorage(const std::string& storageId) {
    const auto found = std::ranges::find_if(
        *State.Storages, [&](const StorageState& storage) { return storage.Id == storageId; });
    if (found == State.Storages->end())
        return;
    State.Storages->erase(found);
    onStorageDrop.Schedule(storageId);
}

void StorageModule::AddItem(const std::optional<std::string>& itemId, int32_t stack, int32_t durability,
                            const std::string& storageId, int32_t slotIndex) {
    // Differs from Insert only in announcing the arrival as well as the change.
    if (TryInsert(itemId, stack, durability, storageId, slotIndex))
        onItemAdded.Schedule(storageId, slotIndex);
}

void StorageModule::Insert(const std::optional<std::string>& itemId, int32_t stack, int32_t durability,
                           const std::string& storageId, int32_t slotIndex) {
    TryInsert(itemId, stack, durability, storageId, slotIndex);
}

void StorageModule::Clear(const std::string& storageId, int32_t slotIndex) {
    StorageSlotState* slot = FindSlot(storageId, slotIndex);
    if (!slot || slot->IsEmpty())
        return;
    slot->Clear();
    onSlotChanged.Schedule(storageId, slotIndex);
    onSlotClear.Schedule(storageId, slotIndex);
}

void StorageModule::AddStack(int32_t increment, const std::string& storageId, int32_t slotIndex) {
    StorageSlotState* slot = FindSlot(storageId, slotIndex);
    // DefOf also gives null for a missing slot, so the one check on def covers the slot too, here
    // and in the durability commands.
    const ItemDef* def = DefOf(slot);
    if (!def)
        return;
    // Whatever exceeds the limit is lost: with a limit of 10, adding 5 to 8 gives 10. Callers who
    // must not lose items plan the amounts beforehand.
    slot->Stack = LimitToInt32(int64_t{slot->Stack} + increment, 0, GetStackLimit(*def));
    onSlotChanged.Schedule(storageId, slotIndex);
    onItemAdded.Schedule(storageId, slotIndex);
}

// Needs no definition, unlike AddStack, so items that the table does not know can still be taken
// out.
void StorageModule::RemoveStack(int32_t decrement, const std::string& storageId, int32_t slotIndex) {
    StorageSlotState* slot = FindSlot(storageId, slotIndex);
    if (!slot || slot->IsEmpty())
        return;
    TakeFromStack(*slot, decrement);
    onSlotChanged.Schedule(storageId, slotIndex);
}

void StorageModule::AddDurability(int32_t increment, const std::string& storageId, int32_t slotIndex) {
    StorageSlotState* slot = FindSlot(storageId, slotIndex);
    const ItemDef* def = DefOf(slot);
    if (!def)
        return;
    // A negative increment stops at 0 and breaks nothing; only RemoveDurability does that.
    slot->Durability = LimitToInt32(int64_t{slot->Durability} + increment, 0, def->Durability);
    onSlotChanged.Schedule(storageId, slotIndex);
}

void StorageModule::RemoveDurability(int32_t decrement, const std::string& storageId, int32_t slotIndex) {
    StorageSlotState* slot = FindSlot(storageId, slotIndex);
    const ItemDef* def = DefOf(slot);
    if (!def || !def->CanBreak)
        return;

    // The present value is the upper bound, so a negative decrement does not repair the item.
    slot->Durability = LimitToInt32(int64_t{slot->Durability} - decrement, 0, slot->Durability);
    if (slot->Durability == 0) {
        // One item of the stack breaks. The event takes the id from the definition, as the slot
        // may lose its own just below.
        onItemBroke.Schedule(storageId, slotIndex, def->Id);
        slot->Stack = LimitToInt32(int64_t{slot->Stack} - 1);
        if (slot->Stack == 0)
            slot->ItemId.reset();
    }
    onSlotChanged.Schedule(storageId, slotIndex);
}

// The target decides what a drag within one storage does. A stackable item on an empty slot
// splits, the same item merges if there is room, and anything else moves or swaps. Two unstackable
// items of one kind have a limit of 1, so the merge fails and they change places, along with their
// durability.
void StorageModule::TransferInternal(const std::string& storageId, int32_t fromIndex, int32_t toIndex) {
    if (fromIndex == toIndex || !IsBelowSlotCount(storageId, fromIndex) ||
        !IsBelowSlotCount(storageId, toIndex))
        return;
    StorageSlotState* source = FindSlot(storageId, fromIndex);
    const ItemDef* def = DefOf(source);
    if (!def)
        return;
    StorageSlotState* target = FindSlot(storageId, toIndex);

    if (target->IsEmpty() && def->CanStack) {
        Split(*source, *target, *def);
        onSlotsSplit.Schedule(storageId, fromIndex, toIndex);
    } else if (target->ItemId == source->ItemId && TryMerge(*source, *target, GetStackLimit(*def))) {
        onSlotsStack.Schedule(storageId, toIndex, fromIndex);
    } else {
        (target->IsEmpty() ? onSlotMove : onSlotsSwap).Schedule(storageId, fromIndex, toIndex);
        // The event is chosen before the swap, because afterwards the target is no longer empty.
        MoveOrSwap(*source, *target);
    }
    onSlotChanged.Schedule(storageId, toIndex);
    onSlotChanged.Schedule(storageId, fromIndex);
}

// Between storages nothing is split: the whole stack goes, or as much of it as fits onto a stack
// of the same item. A full stack of the same item is not swapped, unlike in TransferInternal, and
// the events go out even if no item moved.
void StorageModule::TransferExternal(const std::string& fromStorageId, int32_t fromIndex,
                                     const std::string& toStorageId, int32_t toIndex) {
    if (fromStorageId == toStorageId || !IsBelowSlotCount(fromStorageId, fromIndex) ||
        !IsBelowSlotCount(toStorageId, toIndex))
        return;
    StorageSlotState* source = FindSlot(fromStorageId, fromIndex);
    const ItemDef* def = DefOf(source);
    if (!def)
        return;
    StorageSlotState* target = FindSlot(toStorageId, toIndex);

    if (target->ItemId == source->ItemId)
        Pour(*source, *target, GetStackLimit(*def));
    else
        MoveOrSwap(*source, *target);
    onSlotChanged.Schedule(fromStorageId, fromIndex);
    onSlotChanged.Schedule(toStorageId, toIndex);
    onItemTransferedExternal.Schedule(fromStorageId, toStorageId, fromIndex, toIndex);
}

void StorageModule::CheckDefaultState() {
    // CreateStorage and DropStorage use the list without a check, so it has to exist before they
    // run.
    EnsureList(State.Storages);
}

std::span<const StorageSlotState> StorageModule::SlotsOf(const std::string& storageId) const {
    const StorageState* storage = FindElement(State.Storages, &StorageState::Id, storageId);
    return storage ? ElementsOf(storage->Slots) : std::span<const StorageSlotState>();
}

bool StorageModule::IsBelowSlotCount(const std::string& storageId, int32_t slotIndex) const {
    const StorageState* storage = FindElement(State.Storages, &StorageState::Id, storageId);
    return storage && slotIndex < std::ssize(ElementsOf(storage->Slots));
}

const StorageSlotState* StorageModule::FindSlot(const std::string& storageId, int32_t slotIndex) const {
    // A negative index is an error only if the storage exists; for a missing storage the answer is
    // null, as for any other index.
    if (slotIndex < 0 && StorageExists(storageId))
        throw std::out_of_range("The storage '" + storageId + "' has no slot " + std::to_string(slotIndex));
    const auto slots = SlotsOf(storageId);
    return slotIndex >= 0 && slotIndex < std::ssize(slots) ? &slots[slotIndex] : nullptr;
}

StorageSlotState* StorageModule::FindSlot(const std::string& storageId, int32_t slotIndex) {
    // Casting const away is allowed here because this overload runs on a module that is not const.
    return const_cast<StorageSlotState*>(std::as_const(*this).FindSlot(storageId, slotIndex));
}

const ItemDef* StorageModule::DefOf(const StorageSlotState* slot) const {
    // IsEmpty has ruled out an absent id before it is dereferenced.
    return slot && !slot->IsEmpty() ? _itemDefs->Find(&ItemDef::Id, *slot->ItemId) : nullptr;
}
