/*
 * Matches the world module with the breakables and buildings of the scene in a round trip.
 * InitializeLocation gathers what the entities propose, under the active scene's name, and sends
 * it as a command. When the module announces a location, its stored states are handed to the two
 * services, which pass them to the entities. Load has to come before InitializeLocation, or the
 * announcement goes unheard.
 */
#include "world/location/EnvironmentService.h"

#include "backbone/commands/SharedLogicCommand.h"
#include "rules/StateLists.h"
#include "rules/world/WorldModule.h"
#include "startup/SceneManagerService.h"
#include "world/breakables/BreakableObjectEntity.h"
#include "world/breakables/BreakableObjectsService.h"
#include "world/buildings/BuildingEntity.h"
#include "world/buildings/BuildingsService.h"

namespace {

template <typename Entity>
auto StatesOf(const std::vector<Ref<Entity>>& entities) {
    // The operand of decltype is never evaluated, so front() does no harm on an empty list, which
    // simply gives no states.
    std::vector<decltype(entities.front()->GetState())> states;
    for (const Ref<Entity>& entity : entities)
        states.push_back(entity->GetState());
    return states;
}

} // namespace

void EnvironmentService::Load() {
    _worldModule->OnLocationInitialized.Subscribe(this, &EnvironmentService::OnLocationInitialized);
}

void EnvironmentService::Unload() {
    _worldModule->OnLocationInitialized.Unsubscribe(this, &EnvironmentService::OnLocationInitialized);
}

void EnvironmentService::InitializeLocation() {
    SharedLogicCommand::WorldModule::InitializeLocation(GetSceneLocationState());
}

LocationState EnvironmentService::GetSceneLocationState() const {
    return {.Id = std::string(NameOf(_sceneManager->ActiveScene())),
            .BreakableObjects = StatesOf(_breakableObjectsService->BreakableObjects()),
            .Buildings = StatesOf(_buildingsService->BuildingsList())};
}

void EnvironmentService::OnLocationInitialized(const std::string& locationId) {
    const std::optional<LocationState> location = _worldModule->GetLocationClone(locationId);
    // A location that the module cannot supply leaves the entities untouched.
    if (!location)
        return;
    _breakableObjectsService->LoadBreakableObjects(ElementsOf(location->BreakableObjects));
    _buildingsService->LoadBuildings(ElementsOf(location->Buildings));
}
