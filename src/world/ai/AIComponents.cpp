/*
 * Registers the component types of the AI: the work zone, the crossbow's turning part, nine unit
 * controllers and the two spawning components. The string given with each type is the same as its
 * class name, so a renamed class needs its string looked at too. The headers are included in full
 * because Add is instantiated with each type.
 */
#include "engine/scene/ComponentRegistry.h"
#include "units/damage/Team.h"
#include "units/model/UnitModelController.h"
#include "world/WorldComponents.h"
#include "world/ai/AIService.h"
#include "world/ai/CrossbowRotateController.h"
#include "world/ai/controllers/AIControllers.h"
#include "world/spawning/UnitSceneEntry.h"
#include "world/spawning/UnitsSpawner.h"

void RegisterAIComponents(ComponentRegistry& registry) {
    registry.Add<AIWorkZone>("AIWorkZone");
    registry.Add<CrossbowRotateController>("CrossbowRotateController");

    registry.Add<AllyAiController>("AllyAiController");
    registry.Add<ArcherAIController>("ArcherAIController");
    registry.Add<WolfAIController>("WolfAIController");
    registry.Add<CampCharacterAIController>("CampCharacterAIController");
    registry.Add<ChickenAIController>("ChickenAIController");
    registry.Add<CrossbowAIController>("CrossbowAIController");
    registry.Add<IceTowerAIController>("IceTowerAIController");
    registry.Add<TD_AIController>("TD_AIController");
    registry.Add<TD_MeleeAIController>("TD_MeleeAIController");

    registry.Add<UnitSceneEntry>("UnitSceneEntry");
    registry.Add<UnitsSpawner>("UnitsSpawner");
}
