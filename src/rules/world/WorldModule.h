#pragma once

#include "core/sharedlogic/runtime/SharedLogicModule.h"
#include "rules/world/WorldState.h"

#include <span>

class BreakableObjectsModule;
class BuildingsModule;
class PlayerModule;

// Stores the trees, rocks and buildings of every location that the player has entered. The scene decides
// which objects there are, and the stored records what state they are in.
class WorldModule : public SharedLogicModule<WorldState> {
public:
    static constexpr std::string_view TypeName = "WorldModule";

    using SharedLogicModule::SharedLogicModule;

    // (location): its records are ready for the scene to read.
    ScheduledAction<std::string> OnLocationInitialized{ScheduledActionCaller()};

    // The stored records, valid until the next command. Null for a location never entered.
    std::span<const LocationState> Locations() const;
    const LocationState* GetLocation(const std::string& locationId) const;
    const LocationState* GetCurrentLocation() const;

    // Copies that the caller may keep.
    std::optional<LocationState> GetLocationClone(const std::string& locationId) const;
    std::optional<LocationState> GetCurrentLocationClone() const;

    void MakeDefaultState() override;

    // Modules are made as they are first asked for, so this order is also that of their events.
    static constexpr auto Dependencies(auto field) {
        using S = WorldModule;
        return std::tuple{field("_breakableObjectsModule", &S::_breakableObjectsModule),
                          field("_buildingsModule", &S::_buildingsModule),
                          field("_playerModule", &S::_playerModule)};
    }

private:
    friend class BreakableObjectsModule;
    friend class BuildingsModule;
    friend class SharedLogicCore;

    // A command: the player enters a location, whose scene holds these objects.
    void InitializeLocation(const std::optional<LocationState>& location);

    LocationState* EditLocation(const std::string& locationId);
    LocationState* EditCurrentLocation();

    std::shared_ptr<BreakableObjectsModule> _breakableObjectsModule;
    std::shared_ptr<BuildingsModule> _buildingsModule;
    std::shared_ptr<PlayerModule> _playerModule;
};
