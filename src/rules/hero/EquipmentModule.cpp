/*
 * Keeps one flag per storage id in the saved state; DefaultIsAquired reads it, and a missing entry
 * counts as false.
 */
#include "rules/hero/EquipmentModule.h"

#include "rules/StateLists.h"
#include "rules/storage/StorageModule.h"

bool EquipmentModule::DefaultIsAquired(const std::string& storageId) const {
    const HeroEquipmentState* hero = FindElement(State.Heroes, &HeroEquipmentState::StorageId, storageId);
    return hero && hero->DefaultAquired;
}

void EquipmentModule::RememberDefaultAquired(const std::string& storageId) {
    if (!_storageModule->StorageExists(storageId))
        return;
    if (HeroEquipmentState* hero = FindElement(State.Heroes, &HeroEquipmentState::StorageId, storageId))
        hero->DefaultAquired = true;
    else
        State.Heroes->push_back({.StorageId = storageId, .DefaultAquired = true});
}

// RememberDefaultAquired appends through State.Heroes without creating the list, so it has to
// exist before that command runs.
void EquipmentModule::CheckDefaultState() {
    EnsureList(State.Heroes);
}
