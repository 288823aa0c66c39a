/*
 * Registers the components of all the screens by passing one registry to the function of each
 * group in turn.
 */
#include "screens/ScreensComponents.h"

void RegisterScreensComponents(ComponentRegistry& registry) {
    RegisterControlsComponents(registry);
    RegisterDebugComponents(registry);
    RegisterDialogsComponents(registry);
    RegisterExperienceComponents(registry);
    RegisterInventoryComponents(registry);
    RegisterMarkersComponents(registry);
    RegisterPropertiesComponents(registry);
    RegisterTradingComponents(registry);
}
