/*
 * Enters the initializers and scene controllers of start-up in the component registry, each under
 * a name and with a creation priority for its kind.
 */
#include "startup/StartupComponents.h"

#include "app/cameras/SimpleFollowCamera.h"
#include "engine/scene/ComponentRegistry.h"
#include "startup/Initializers.h"
#include "startup/SceneControllers.h"
#include "units/damage/Team.h"
#include "units/hero/UserUnitController.h"

void RegisterStartupComponents(ComponentRegistry& registry) {
    registry.Add<ApplicationInitializer>("ApplicationInitializer", CreationPriority::Initializer);
    registry.Add<GameInitializer>("GameInitializer", CreationPriority::Initializer);
    registry.Add<Game::Playground::Initializer>("PlaygroundInitializer", CreationPriority::Initializer);
    // Two classes are called SceneController, in different namespaces, so the Playground one is
    // registered under a prefixed name.
    registry.Add<Game::Gameplay::SceneController>("SceneController", CreationPriority::SceneController);
    registry.Add<Game::Playground::SceneController>("PlaygroundSceneController",
                                                    CreationPriority::SceneController);
}
