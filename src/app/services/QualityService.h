#pragma once

#include "app/services/Service.h"

// The place in the start-up list for choosing a graphics quality. The game has only one.
class QualityService : public ILoadableService, public IUnloadableService {
public:
    virtual ~QualityService() = default;

    void Load() override {}
    void Unload() override {}
};
