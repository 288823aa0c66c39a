#pragma once

#include "app/services/Service.h"
#include "engine/maths/Maths.h"

#include <functional>
#include <memory>
#include <string_view>
#include <tuple>

class Definitions;
class IResourceLoaderService;
class Team;
class UnitAIController;
class UnitModelController;
namespace Qel {
class Unit;
}

using SpawnCallback = std::function<void(Qel::Unit&)>;

// Makes units from their definition ids.
class UnitsCreationService : public ILoadableService, public IUnloadableService {
public:
    virtual ~UnitsCreationService() = default;

    void Load() override {}
    void Unload() override {}

    // The controller and the callback may be empty. Missing data is logged and gives null.
    Qel::Unit* CreateUnit(std::string_view id, Team* team, int level, const UnitAIController* aiController,
                          glm::vec3 position, glm::quat rotation,
                          const SpawnCallback& spawnCallback = {}) const;

    // A unit with no mind, and with the given model or else its definition's.
    Qel::Unit* CreateBody(std::string_view id, const UnitModelController* model, Team* team, int level,
                          glm::vec3 position, glm::quat rotation) const;

    static constexpr auto Dependencies(auto field) {
        using S = UnitsCreationService;
        return std::tuple{field("_ResourceLoader", &S::_resourceLoader),
                          field("_Definitions", &S::_definitions)};
    }

private:
    std::shared_ptr<IResourceLoaderService> _resourceLoader;
    std::shared_ptr<Definitions> _definitions;
};
