#pragma once

#include "base/Ticks.h"

// A UTC clock that may have been set by the backend.
class ITimeProvider {
public:
    virtual bool IsSynced() const = 0;
    virtual DateTime Now() = 0;

protected:
    ~ITimeProvider() = default;
};
