#pragma once

#include "app/services/Service.h"
#include "rules/world/EntityState.h"
#include "world/location/EntityDirectory.h"

#include <memory>
#include <span>

class BreakableObjectEntity;
class BreakableObjectsModule;

// Keeps the scene's trees and rocks in step with their module, and announces breaks to the rest of the game.
class BreakableObjectsService final : public Tracked, public ILoadableService, public IUnloadableService {
public:
    void Load() override;
    void Unload() override;

    const std::vector<Ref<BreakableObjectEntity>>& BreakableObjects() const { return _objects.List(); }
    // Null for an unknown GUID.
    BreakableObjectEntity* GetExistingBreakableObject(const std::string& guid) const;

    void LoadBreakableObjects(std::span<const BreakableObjectState> states);
    void RefreshBreakableObject(const std::string& guid);

    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("BreakableObjectsModule", &BreakableObjectsService::_breakableObjectsModule)};
    }

private:
    void OnBreakObject(const std::string& guid);

    std::shared_ptr<BreakableObjectsModule> _breakableObjectsModule;
    EntityDirectory<BreakableObjectEntity> _objects;
};
