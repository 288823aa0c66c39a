/*
 * Flattens slots, invested resources and building costs into ItemData, with an absent id becoming
 * an empty one.
 */
#include "rules/storage/ItemData.h"

#include "core/sharedlogic/definitions/BuildingDefs.h"
#include "rules/storage/StorageModuleState.h"
#include "rules/world/EntityState.h"

ItemData ItemData::From(const StorageSlotState& slot) {
    return {slot.ItemId.value_or(""), slot.Stack, slot.Durability};
}

ItemData ItemData::From(const ResourceInvestData& invested) {
    // The durability is set to 1 here, as it is for a cost.
    return {invested.ItemId.value_or(""), invested.Count, 1};
}

ItemData ItemData::From(const BuildingCostDef& cost) {
    return {cost.ItemId, cost.Count, 1};
}
