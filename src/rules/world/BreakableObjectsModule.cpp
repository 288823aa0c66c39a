/*
 * Finds breakable objects in the locations held by the world module and switches them between
 * broken and intact. A broken object becomes due once its kind can renew and its cooldown has
 * passed since the last change of status. RenewObject and InitializeLocation both rely on that one
 * test, and each change of status goes through SetStatus, which also records the time that the
 * test reads.
 */
#include "rules/world/BreakableObjectsModule.h"

#include "base/UtcClock.h"
#include "rules/Arithmetic.h"
#include "rules/StateLists.h"
#include "rules/world/WorldModule.h"

namespace {

constexpr double TicksPerCooldownMinute = 600'000'000;

// A const location gives a const record and an editable one a mutable record, so queries and
// commands share this search.
template <class Location>
auto* FindObject(Location* location, const std::string& guid) {
    return location ? FindElement(location->BreakableObjects, &EntityState::GuidId, guid) : nullptr;
}

} // namespace

bool BreakableObjectsModule::CanRenew(const std::string& guid) const {
    return IsDue(GetBreakableObjectOnCurLocation(guid));
}

bool BreakableObjectsModule::CanRenew(const BreakableObjectState* state,
                                      const BreakableObjectDef* def) const {
    if (!state || !def || !state->IsBroken() || !def->Renewable)
        return false;
    const int64_t elapsed = TicksBetween(state->StatusChangedTimeStamp, RulesClock::UtcNow().Ticks());
    // The product is a double, since a cooldown of 5 already makes 3,000,000,000 ticks, more than
    // 32 bits hold. The comparison is strict: an object is not yet due at exactly that many ticks.
    return def->RenewCooldown * TicksPerCooldownMinute < static_cast<double>(elapsed);
}

const BreakableObjectState* BreakableObjectsModule::GetBreakableObject(const std::string& locationId,
                                                                       const std::string& entityId) const {
    return FindObject(_worldModule->GetLocation(locationId), entityId);
}

const BreakableObjectState*
BreakableObjectsModule::GetBreakableObjectOnCurLocation(const std::string& entityId) const {
    return FindObject(_worldModule->GetCurrentLocation(), entityId);
}

std::optional<BreakableObjectState>
BreakableObjectsModule::GetBreakableObjectClone(const std::string& locationId,
                                                const std::string& entityId) const {
    return CopyOf(GetBreakableObject(locationId, entityId));
}

std::optional<BreakableObjectState>
BreakableObjectsModule::GetBreakableObjectOnCurLocationClone(const std::string& entityId) const {
    return CopyOf(GetBreakableObjectOnCurLocation(entityId));
}

void BreakableObjectsModule::BreakObject(const std::string& entityId) {
    BreakableObjectState* object = FindObject(_worldModule->EditCurrentLocation(), entityId);
    // Hitting an object that is already broken must not restart its cooldown or raise the event
    // again.
    if (!object || object->IsBroken())
        return;
    SetStatus(*object, BreakableObjectState::Broken);
    OnBreakObject.Schedule(entityId);
}

bool BreakableObjectsModule::RenewObject(const std::string& guid) {
    BreakableObjectState* object = FindObject(_worldModule->EditCurrentLocation(), guid);
    // IsDue is false for null, so the record can be dereferenced below.
    if (!IsDue(object))
        return false;
    SetStatus(*object, BreakableObjectState::Intact);
    OnRenewObject.Schedule(guid);
    return true;
}

void BreakableObjectsModule::InitializeLocation(const std::string& locationId) {
    for (BreakableObjectState& object : ElementsOf(_worldModule->EditLocation(locationId)->BreakableObjects))
        if (IsDue(&object))
            SetStatus(object, BreakableObjectState::Intact);
}

bool BreakableObjectsModule::IsDue(const BreakableObjectState* object) const {
    return object && CanRenew(object, _environmentObjectDefs->Find(&BreakableObjectDef::Id, object->DefId));
}

// Status and time change together, because CanRenew measures the cooldown from this stamp.
void BreakableObjectsModule::SetStatus(BreakableObjectState& object, uint8_t status) {
    object.Status = status;
    object.StatusChangedTimeStamp = RulesClock::UtcNow().Ticks();
}
