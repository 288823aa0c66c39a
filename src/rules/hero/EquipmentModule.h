#pragma once

#include "core/sharedlogic/runtime/SharedLogicModule.h"
#include "rules/hero/EquipmentModuleState.h"

class StorageModule;

// Remembers which equipment storages have had their default equipment, so that it is handed out once in
// the life of a profile. The equipment itself lies in an ordinary storage.
class EquipmentModule : public SharedLogicModule<EquipmentModuleState> {
public:
    static constexpr std::string_view TypeName = "EquipmentModule";

    using SharedLogicModule::SharedLogicModule;

    bool DefaultIsAquired(const std::string& storageId) const;

    static constexpr auto Dependencies(auto field) {
        using S = EquipmentModule;
        return std::tuple{field("_storageModule", &S::_storageModule)};
    }

private:
    friend class SharedLogicCore;

    // A command. It is ignored while the storage does not exist.
    void RememberDefaultAquired(const std::string& storageId);

    void CheckDefaultState() override;

    std::shared_ptr<StorageModule> _storageModule;
};
