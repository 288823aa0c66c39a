/*
 * Keeps one record per location and brings it into line with the scene when the player enters.
 * InitializeLocation stores or merges the objects, then lets the two object modules do their part,
 * and announces the location last. Lookups return pointers into the stored list, and the current
 * location is whichever one the player module names.
 */
#include "rules/world/WorldModule.h"

#include "rules/StateLists.h"
#include "rules/progress/PlayerModule.h"
#include "rules/world/BreakableObjectsModule.h"
#include "rules/world/BuildingsModule.h"

namespace {

// Adds the objects that are new in the scene and drops those that have left it. The rest stay as stored.
template <class Entity>
void MergeEntities(std::optional<std::vector<Entity>>& stored,
                   const std::optional<std::vector<Entity>>& scene) {
    // With A and B stored and B and C in the scene, this pass gives A, B and C, and the next drops
    // A. B keeps its stored state. A GUID that the scene lists twice is added once, as the second
    // finds the first.
    for (const Entity& entity : ElementsOf(scene))
        if (!FindElement(stored, &Entity::GuidId, entity.GuidId))
            EnsureList(stored).push_back(entity);

    if (stored)
        std::erase_if(*stored, [&](const Entity& entity) {
            return !FindElement(scene, &Entity::GuidId, entity.GuidId);
        });
}

} // namespace

std::span<const LocationState> WorldModule::Locations() const {
    return ElementsOf(State.Locations);
}

const LocationState* WorldModule::GetLocation(const std::string& locationId) const {
    return FindElement(State.Locations, &LocationState::Id, locationId);
}

const LocationState* WorldModule::GetCurrentLocation() const {
    return GetLocation(_playerModule->CurrentLocationId());
}

std::optional<LocationState> WorldModule::GetLocationClone(const std::string& locationId) const {
    return CopyOf(GetLocation(locationId));
}

std::optional<LocationState> WorldModule::GetCurrentLocationClone() const {
    return CopyOf(GetCurrentLocation());
}

void WorldModule::MakeDefaultState() {
    SharedLogicModule::MakeDefaultState();
    EnsureList(State.Locations);
}

void WorldModule::InitializeLocation(const std::optional<LocationState>& location) {
    // Without an id there is nothing to store the record under, so the call changes nothing.
    if (!location || !location->Id || location->Id->empty())
        return;

    const std::string& id = *location->Id;
    _playerModule->GoToLocation(id);
    // On a first visit the scene's records are stored whole, as there is nothing to merge.
    if (LocationState* stored = EditLocation(id)) {
        MergeEntities(stored->BreakableObjects, location->BreakableObjects);
        MergeEntities(stored->Buildings, location->Buildings);
    } else {
        EnsureList(State.Locations).push_back(*location);
    }
    // The modules are called by id once the record exists, and the event waits until both have
    // returned.
    _breakableObjectsModule->InitializeLocation(id);
    _buildingsModule->InitializeLocation(id);
    OnLocationInitialized.Schedule(id);
}

LocationState* WorldModule::EditLocation(const std::string& locationId) {
    return FindElement(State.Locations, &LocationState::Id, locationId);
}

LocationState* WorldModule::EditCurrentLocation() {
    return EditLocation(_playerModule->CurrentLocationId());
}
