#include "screens/ScreensComponents.h"

void RegisterScreensComponents(ComponentRegistry& registry) {
    RegisterDialogsComponents(registry);
    RegisterInventoryComponents(registry);
}
