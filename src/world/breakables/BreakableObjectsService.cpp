/*
 * Carries state from the module to the scene objects, in bulk or one GUID at a time. Break and
 * renewal events lead to a fresh copy of the state, which the directory applies to the object.
 * Load has to come first, since it collects the objects and subscribes; Unload undoes the
 * subscriptions.
 */
#include "world/breakables/BreakableObjectsService.h"

#include "rules/world/BreakableObjectsModule.h"
#include "world/breakables/BreakableObjectEntity.h"

void BreakableObjectsService::Load() {
    _objects.Collect();
    _breakableObjectsModule->OnBreakObject.Subscribe(this, &BreakableObjectsService::OnBreakObject);
    _breakableObjectsModule->OnRenewObject.Subscribe(this, &BreakableObjectsService::RefreshBreakableObject);
}

void BreakableObjectsService::Unload() {
    _breakableObjectsModule->OnBreakObject.Unsubscribe(this, &BreakableObjectsService::OnBreakObject);
    _breakableObjectsModule->OnRenewObject.Unsubscribe(this,
                                                       &BreakableObjectsService::RefreshBreakableObject);
}

BreakableObjectEntity* BreakableObjectsService::GetExistingBreakableObject(const std::string& guid) const {
    return _objects.Find(guid);
}

void BreakableObjectsService::LoadBreakableObjects(std::span<const BreakableObjectState> states) {
    for (const BreakableObjectState& state : states)
        _objects.Apply(state);
    Log::Info("Loading breakable objects complete!");
}

void BreakableObjectsService::RefreshBreakableObject(const std::string& guid) {
    // Without a state for this GUID on the current location, the object stays as it was.
    if (const auto state = _breakableObjectsModule->GetBreakableObjectOnCurLocationClone(guid))
        _objects.Apply(*state);
}

void BreakableObjectsService::OnBreakObject(const std::string& guid) {
    // Refreshed first, so that listeners to onBroken find the new state already applied.
    RefreshBreakableObject(guid);
    if (BreakableObjectEntity* entity = _objects.Find(guid))
        BreakablesEvents::onBroken.Raise(*entity);
}
