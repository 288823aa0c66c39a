#pragma once

#include "rules/storage/ItemData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

// One slot of a storage. It is empty when ItemId is absent or ""; its numbers then mean nothing, but are
// saved and hashed as they are.
struct StorageSlotState {
    std::optional<std::string> ItemId;
    int32_t Stack = 0;
    int32_t Durability = 0;

    bool IsEmpty() const { return !ItemId || ItemId->empty(); }

    StorageSlotState& Clear() { return Setup(std::nullopt, 0, 1); }
    StorageSlotState& Setup(const ItemData& item) { return Setup(item.id, item.stack, item.durability); }
    StorageSlotState& Setup(const StorageSlotState& other) { return *this = other; }
    StorageSlotState& Setup(const std::optional<std::string>& id, int32_t stack, int32_t durability) {
        return *this = {id, stack, durability};
    }

    bool operator==(const StorageSlotState&) const = default;

    static constexpr auto Fields(auto field) {
        using S = StorageSlotState;
        return std::tuple{field(1, "ItemId", &S::ItemId), field(2, "Stack", &S::Stack),
                          field(3, "Durability", &S::Durability)};
    }
};

// A row of slots under an id that its owner chose.
struct StorageState {
    std::optional<std::string> Id;
    std::optional<std::vector<StorageSlotState>> Slots;

    bool operator==(const StorageState&) const = default;

    static constexpr auto Fields(auto field) {
        using S = StorageState;
        return std::tuple{field(1, "Id", &S::Id), field(2, "Slots", &S::Slots)};
    }
};

struct StorageModuleState {
    std::optional<std::vector<StorageState>> Storages; // in the order of creation

    static constexpr auto Fields(auto field) {
        using S = StorageModuleState;
        return std::tuple{field(1, "Storages", &S::Storages)};
    }
};
