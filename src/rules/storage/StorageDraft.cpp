/*
 * Plans moves of items on a private copy of the slots and writes each step into that copy at once,
 * so the next plan starts from the result. An incomplete plan alters the copy too.
 */
#include "rules/storage/StorageDraft.h"

#include "rules/Arithmetic.h"

#include <algorithm>
#include <functional>

StoragePlan StorageDraft::Store(const std::string& itemId, int32_t count, int32_t stackLimit) {
    StoragePlan plan;
    const auto fill = [&](int32_t index) {
        int32_t& stack = _slots[index].Stack;
        // With a limit of 10, a stack of 7 and 5 to place, 3 go here and 2 remain.
        const int32_t taken = LimitToInt32(int64_t{stackLimit} - stack, 0, count);
        plan.Steps.push_back({index, taken});
        stack += taken;
        count -= taken;
    };

    for (const int32_t index : LargestStacksFirst(itemId))
        if (count > 0 && _slots[index].Stack < stackLimit)
            fill(index);

    for (int32_t index = 0; count > 0 && index < std::ssize(_slots); ++index) {
        if (_slots[index].IsEmpty()) {
            // Starts from 0 because an empty slot may still hold an old number, which would reduce
            // the room.
            _slots[index].Setup(itemId, 0, 0);
            fill(index);
        }
    }

    plan.Complete = count <= 0;
    return plan;
}

StoragePlan StorageDraft::Spend(const std::string& itemId, int32_t count) {
    StoragePlan plan;
    for (const int32_t index : LargestStacksFirst(itemId)) {
        StorageSlotState& slot = _slots[index];
        if (count <= 0 || slot.Stack < 0)
            break;
        const int32_t taken = std::min(slot.Stack, count);
        plan.Steps.push_back({index, taken});
        count -= taken;
        slot.Stack -= taken;
        if (slot.Stack == 0)
            slot.Clear();
    }

    plan.Complete = count <= 0;
    return plan;
}

std::vector<int32_t> StorageDraft::LargestStacksFirst(const std::string& itemId) const {
    std::vector<int32_t> indices;
    for (int32_t index = 0; index < std::ssize(_slots); ++index)
        if (!_slots[index].IsEmpty() && _slots[index].ItemId == itemId)
            indices.push_back(index);
    // A stable sort keeps equal stacks in slot order, so the same slots give the same plan.
    std::ranges::stable_sort(indices, std::greater(), [this](int32_t index) { return _slots[index].Stack; });
    return indices;
}
