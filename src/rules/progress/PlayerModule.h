#pragma once

#include "core/sharedlogic/runtime/SharedLogicModule.h"

struct PlayerModuleState {
    std::optional<std::string> CurrentLocationId;

    static constexpr auto Fields(auto field) {
        using S = PlayerModuleState;
        return std::tuple{field(0, "CurrentLocationId", &S::CurrentLocationId)};
    }
};

// Knows which location the player is in.
class PlayerModule : public SharedLogicModule<PlayerModuleState> {
public:
    static constexpr std::string_view TypeName = "PlayerModule";

    using SharedLogicModule::SharedLogicModule;

    // Empty until the first location has been entered.
    std::string CurrentLocationId() const { return State.CurrentLocationId.value_or(""); }

private:
    friend class SharedLogicCore;
    friend class WorldModule;

    // A command.
    void GoToLocation(const std::string& locationId) {
        if (!locationId.empty())
            State.CurrentLocationId = locationId;
    }
};
