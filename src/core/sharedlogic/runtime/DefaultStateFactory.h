#pragma once

#include "base/Guid.h"
#include "core/protocol/UserProfile.h"

// Makes the profile of a new player. It holds no module states: each module makes its own.
class DefaultStateFactory {
public:
    virtual ~DefaultStateFactory() = default;

    virtual int32_t StateVersion() const { return 0; }
    virtual S::UserProfile MakeDefaultState(const Guid& userId) const {
        return {.UserId = userId.ToBytes(), .Version = StateVersion()};
    }
};
