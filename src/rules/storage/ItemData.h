#pragma once

#include <cstdint>
#include <string>

struct BuildingCostDef;
struct ResourceInvestData;
struct StorageSlotState;

// A copy of one stack of items. An empty id means that there is none.
struct ItemData {
    std::string id;
    int32_t stack = 0;
    int32_t durability = 0;

    static ItemData From(const StorageSlotState& slot);
    static ItemData From(const ResourceInvestData& invested);
    static ItemData From(const BuildingCostDef& cost);

    bool operator==(const ItemData&) const = default;
};

// One step of a plan to store or spend items: so many go into, or come out of, this slot.
struct StorageSlotData {
    int32_t index = 0;
    int32_t count = 0;

    bool operator==(const StorageSlotData&) const = default;
};
