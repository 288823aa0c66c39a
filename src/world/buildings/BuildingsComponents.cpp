/*
 * Enters the building and tower components in the component registry, each under the same name as
 * its class.
 */
#include "engine/render/ModelRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "world/WorldComponents.h"
#include "world/buildings/TowerEntity.h"
#include "world/buildings/TowerView.h"

void RegisterBuildingsComponents(ComponentRegistry& registry) {
    registry.Add<BuildingEntity>("BuildingEntity");
    registry.Add<BuildingView>("BuildingView");
    registry.Add<TowerEntity>("TowerEntity");
    registry.Add<TowerView>("TowerView");
}
