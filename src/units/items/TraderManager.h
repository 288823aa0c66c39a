#pragma once

#include "units/items/StorageManager.h"

// A trader's stock. Its storage id is the trader's id.
class TraderManager final : public StorageManager {
public:
    int StorageCapacity() const override { return _storageCapacity; }

    static constexpr auto Fields(auto field) {
        return std::tuple_cat(StorageManager::Fields(field),
                              std::tuple{field("StorageCapacity", &TraderManager::_storageCapacity)});
    }

private:
    int _storageCapacity = 15;
};
