#pragma once

#include "core/sharedlogic/runtime/SharedLogicModule.h"

struct AnalyticsModuleState {
    bool RateUsPassed = false;

    static constexpr auto Fields(auto field) {
        using S = AnalyticsModuleState;
        return std::tuple{field(0, "RateUsPassed", &S::RateUsPassed)};
    }
};

// Remembers whether the player has answered the request to rate the game.
class AnalyticsModule : public SharedLogicModule<AnalyticsModuleState> {
public:
    static constexpr std::string_view TypeName = "AnalyticsModule";

    using SharedLogicModule::SharedLogicModule;

    bool RateUsPassed() const { return State.RateUsPassed; }

private:
    friend class SharedLogicCore;

    // A command.
    void SetRateUsPassed(bool value) { State.RateUsPassed = value; }
};
