#pragma once

#include "base/Guid.h"

// Who is playing, as far as the backend is concerned.
class IPlayerIdProvider {
public:
    virtual Guid PlayerId() = 0;
    virtual void SetPlayerId(const Guid& playerId) = 0;
    // 0 when the player has none.
    virtual int32_t ShortId() = 0;
    virtual std::string DeviceId() = 0;

protected:
    ~IPlayerIdProvider() = default;
};
