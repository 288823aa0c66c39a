#include "screens/ScreensComponents.h"

void RegisterScreensComponents(ComponentRegistry& registry) {
    RegisterControlsComponents(registry);
    RegisterDialogsComponents(registry);
    RegisterInventoryComponents(registry);
    RegisterMarkersComponents(registry);
    RegisterTradingComponents(registry);
}
