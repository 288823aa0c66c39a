/*
 * Decides which units think, and when. Load starts the scheduler's cycle on the events provider
 * and waits for a hero to spawn, which brings the work zone into the scene. From then on the zone
 * follows the hero, and UpdateObject ticks a controller's tree if its unit stands inside or if it
 * is marked UpdateAlways.
 */
#include "world/ai/AIService.h"

#include "app/resources/ResourceLoaderService.h"
#include "app/resources/ResourcePath.h"
#include "app/scene/HeroProvider.h"
#include "core/di/ContainerHolder.h"
#include "units/unit/GameUnit.h"
#include "utils/EngineEventsProvider.h"

bool AIWorkZone::Contains(glm::vec3 point) const {
    // Comparing squares spares a root, and the edge counts as inside: with a radius of 10, a point
    // 10 away gives 100 <= 100.
    return SqrMagnitude(point - Object().Position()) <= _radius * _radius;
}

void AIWorkZone::OnCreate() {
    BuildUp(this);
}

// Without a hero the zone stays where it last was.
void AIWorkZone::OnFrame() {
    if (const Game::Unit* hero = _heroProvider ? _heroProvider->Hero() : nullptr)
        Object().SetPosition(hero->Position());
}

void AIService::Load() {
    Play(*_eventsProvider);
    GameplayEvents::onHeroSpawned.Subscribe(this, &AIService::OnHeroSpawn);
}

void AIService::Unload() {
    Stop();
    GameplayEvents::onHeroSpawned.Unsubscribe(this, &AIService::OnHeroSpawn);
}

UnitAIController* AIService::MakeUnitAI(Qel::Unit* unit, const UnitAIController* aiController) {
    if (!unit || !aiController)
        return nullptr;
    // The copy goes under the unit's own object, because a controller looks for its unit among its
    // parents.
    UnitAIController& controller =
        Instantiate(*aiController, unit->Position(), unit->Object().Rotation(), &unit->Object());
    controller.Init();
    return &controller;
}

void AIService::UpdateObject(UnitAIController& controller) {
    if (controller.Unit().IsDead() || controller.IsBeingDestroyed())
        return;
    if (controller.UpdateAlways || (_aiWorkZone && _aiWorkZone->Contains(controller.Unit().Position())))
        controller.UpdateBT();
}

void AIService::OnHeroSpawn() {
    if (!_aiWorkZone)
        _aiWorkZone =
            _resourceLoader->LoadResourceOnScene<AIWorkZone>(ResourcePath::AI::AIWorkZoneTemplatePath);
    // One zone is enough for later heroes too, as it asks the provider for the current one in
    // every frame.
    GameplayEvents::onHeroSpawned.Unsubscribe(this, &AIService::OnHeroSpawn);
}
