#pragma once

#include "rules/storage/StorageModuleState.h"

#include <span>
#include <string>
#include <vector>

// How a number of items spreads over the slots of a storage.
struct StoragePlan {
    std::vector<StorageSlotData> Steps;
    bool Complete = false; // the steps cover every item asked for
};

// A scratch copy of a storage on which moves are planned. Each plan reckons with those made before it,
// so several can be carried out in turn without claiming the same slot or the same items.
class StorageDraft {
public:
    explicit StorageDraft(std::span<const StorageSlotState> slots) : _slots(slots.begin(), slots.end()) {}

    // Tops up the item's stacks, the largest first, and then takes empty slots.
    StoragePlan Store(const std::string& itemId, int32_t count, int32_t stackLimit);

    // Takes from the item's stacks, the largest first.
    StoragePlan Spend(const std::string& itemId, int32_t count);

private:
    std::vector<int32_t> LargestStacksFirst(const std::string& itemId) const;

    std::vector<StorageSlotState> _slots;
};
