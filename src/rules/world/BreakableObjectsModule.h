#pragma once

#include "core/sharedlogic/definitions/DefTable.h"
#include "core/sharedlogic/definitions/LootDefs.h"
#include "core/sharedlogic/runtime/SharedLogicModule.h"
#include "rules/world/EntityState.h"

class WorldModule;

struct BreakableObjectsModuleState {
    static constexpr auto Fields(auto) { return std::tuple{}; }
};

// Breaks trees and rocks, and renews them once their cooldown has passed in real time. Their records
// belong to the world module. Unless a location is named, it is the one that the player is in.
class BreakableObjectsModule : public SharedLogicModule<BreakableObjectsModuleState> {
public:
    static constexpr std::string_view TypeName = "BreakableObjectsModule";

    using SharedLogicModule::SharedLogicModule;

    // (GUID)
    ScheduledAction<std::string> OnBreakObject{ScheduledActionCaller()};
    // (GUID): not raised for the objects that renew as their location is entered.
    ScheduledAction<std::string> OnRenewObject{ScheduledActionCaller()};

    // Whether the object is broken, of a kind that renews, and past its cooldown.
    bool CanRenew(const std::string& guid) const;
    bool CanRenew(const BreakableObjectState* state, const BreakableObjectDef* def) const;

    // The stored record, valid until the next command, or null.
    const BreakableObjectState* GetBreakableObject(const std::string& locationId,
                                                   const std::string& entityId) const;
    const BreakableObjectState* GetBreakableObjectOnCurLocation(const std::string& entityId) const;

    // Copies that the caller may keep.
    std::optional<BreakableObjectState> GetBreakableObjectClone(const std::string& locationId,
                                                                const std::string& entityId) const;
    std::optional<BreakableObjectState>
    GetBreakableObjectOnCurLocationClone(const std::string& entityId) const;

    static constexpr auto Dependencies(auto field) {
        using S = BreakableObjectsModule;
        return std::tuple{field("_worldModule", &S::_worldModule),
                          field("_environmentObjectDefs", &S::_environmentObjectDefs)};
    }

private:
    friend class SharedLogicCore;
    friend class WorldModule;

    // Commands.
    void BreakObject(const std::string& entityId);
    bool RenewObject(const std::string& guid);

    // Renews all that is due in a location which the player enters.
    void InitializeLocation(const std::string& locationId);

    bool IsDue(const BreakableObjectState* object) const;
    void SetStatus(BreakableObjectState& object, uint8_t status);

    std::shared_ptr<WorldModule> _worldModule;
    std::shared_ptr<const DefTable<BreakableObjectDef>> _environmentObjectDefs;
};
