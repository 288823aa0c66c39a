/*
 * Calls BuildUp on itself before raising OnCreated, so listeners find that done.
 */
#include "utils/EngineEventsProvider.h"

#include "core/di/ContainerHolder.h"

void EngineEventsProvider::OnCreate() {
    BuildUp(this);
    OnCreated.Raise();
}
