/*
 * Registers the developer screens, the overlays and the debug menu's components by name, so the
 * registry can find each type by that name.
 */
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/scene/ComponentRegistry.h"
#include "screens/ScreensComponents.h"
#include "screens/debug/CameraToolsDebugScreen.h"
#include "screens/debug/DebugMenu.h"
#include "screens/debug/DebugOverlays.h"
#include "screens/debug/DebugToolsScreen.h"
#include "screens/debug/TowerDefenseToolsDebugScreen.h"

void RegisterDebugComponents(ComponentRegistry& registry) {
    registry.Add<CameraToolsDebugScreen>("CameraToolsDebugScreen");
    registry.Add<DebugToolsScreen>("DebugToolsScreen");
    registry.Add<FPSCounter>("FPSCounter");
    registry.Add<LogConsole>("LogConsole");
    registry.Add<TowerDefenseToolsDebugScreen>("TowerDefenseToolsDebugScreen");

    // These two live in the DebugMenu namespace, but their registered names leave it out, so they
    // must not clash with the names above.
    registry.Add<DebugMenu::DebugMenuController>("DebugMenuController");
    registry.Add<DebugMenu::DebugMenuTest>("DebugMenuTest");
}
