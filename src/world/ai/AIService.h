#pragma once

#include "app/services/Service.h"
#include "engine/maths/Maths.h"
#include "world/ai/Scheduler.h"
#include "world/ai/UnitAIController.h"

class EngineEventsProvider;
class IHeroProvider;
class IResourceLoaderService;

// The sphere round the hero inside which units think.
class AIWorkZone : public Component {
public:
    float Radius() const { return _radius; }
    bool Contains(glm::vec3 point) const;

    static constexpr auto Fields(auto field) { return std::tuple{field("_Radius", &AIWorkZone::_radius)}; }
    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("_HeroProvider", &AIWorkZone::_heroProvider)};
    }

private:
    void OnCreate() override;
    void OnFrame() override;

    float _radius = 0;
    Ref<IHeroProvider> _heroProvider;
};

// Ticks the units' behaviour trees, at most twenty a frame, and far from the hero only those that
// ask for it. Steering is not part of that budget: a unit keeps to its path between ticks.
class AIService : public Scheduler<UnitAIController>, public ILoadableService, public IUnloadableService {
public:
    void Load() override;
    void Unload() override;

    // Gives the unit a copy of the controller template, if there is one, and returns that copy.
    static UnitAIController* MakeUnitAI(Qel::Unit* unit, const UnitAIController* aiController);

    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("_EventsProvider", &AIService::_eventsProvider),
                          field("_ResourceLoader", &AIService::_resourceLoader)};
    }

private:
    float ObjectsPerFrame() const override { return 20; }
    void UpdateObject(UnitAIController& controller) override;

    void OnHeroSpawn();

    Ref<EngineEventsProvider> _eventsProvider;
    std::shared_ptr<IResourceLoaderService> _resourceLoader;
    // None until the hero has spawned.
    Ref<AIWorkZone> _aiWorkZone;
};
