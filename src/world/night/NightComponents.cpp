/*
 * Enters the night's components in the registry, each under its class name as a string. The two
 * containers are added with the Manager creation priority, the other five without one.
 */
#include "engine/canvas/UiRect.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/scene/ComponentRegistry.h"
#include "units/damage/Team.h"
#include "world/WorldComponents.h"
#include "world/night/HolyTree.h"
#include "world/night/PathHighlighter.h"
#include "world/night/TDWatches.h"
#include "world/night/TimesOfDayContainer.h"
#include "world/night/TowerDefenseContainer.h"
#include "world/spawning/UnitsSpawner.h"

void RegisterNightComponents(ComponentRegistry& registry) {
    registry.Add<TimesOfDayContainer>("TimesOfDayContainer", CreationPriority::Manager);
    registry.Add<TowerDefenseContainer>("TowerDefenseContainer", CreationPriority::Manager);
    registry.Add<HolyTree>("HolyTree");
    registry.Add<PathHighlighter>("PathHighlighter");
    // This effect and the next belong to the templates that PathHighlighter instantiates, so they
    // are registered beside it.
    registry.Add<PathHighlighterEffect>("PathHighlighterEffect");
    registry.Add<SpawnerHighlightEffect>("SpawnerHighlightEffect");
    registry.Add<TDWatches>("TDWatches");
}
