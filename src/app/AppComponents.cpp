#include "app/AppComponents.h"

#include "app/scene/TimeController.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterAppComponents(ComponentRegistry& registry) {
    registry.Add<TimeController>("TimeController", CreationPriority::Manager);
}
