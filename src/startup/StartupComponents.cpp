#include "startup/StartupComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "startup/Initializers.h"

void RegisterStartupComponents(ComponentRegistry& registry) {
    registry.Add<ApplicationInitializer>("ApplicationInitializer", CreationPriority::Initializer);
    registry.Add<GameInitializer>("GameInitializer", CreationPriority::Initializer);
    registry.Add<Game::Playground::Initializer>("PlaygroundInitializer", CreationPriority::Initializer);
}
