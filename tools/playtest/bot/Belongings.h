#pragma once

#include "rules/storage/ItemData.h"

#include <optional>
#include <string>
#include <vector>

enum class EqpSlotTypes;
struct ItemDef;

// What the hero carries and wears, and what the bot thinks it is good for.
namespace Belongings {

const std::string& BagId();
const ItemDef& DefOf(const std::string& itemId);
// One for each slot, empty or not.
std::vector<ItemData> ContentsOf(const std::string& storageId);
int CountInBag(const std::string& itemId);
int FreeSlots();
bool HasRoomFor(const std::string& itemId);

// Nothing for an item that cannot be equipped.
std::optional<EqpSlotTypes> SlotFor(const std::string& itemId);
ItemData Worn(EqpSlotTypes slot);
// Whether the slot holds something that is not cooling down.
bool IsReady(EqpSlotTypes slot);
// Of two items for one slot, the better has more. It is 0 for nothing, and for a bow, which fells no tree.
int Merit(const std::string& itemId);
// How many items for the slot the hero has, worn or in the bag, of at least that merit.
int CountGear(EqpSlotTypes slot, int leastMerit);

// The first slot of the bag whose stack the hero can do without.
std::optional<int> FindJunk();

} // namespace Belongings
