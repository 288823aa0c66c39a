/*
 * Registers the experience bar and the two panels under the names used to look them up.
 */
#include "engine/canvas/AlphaGroup.h"
#include "engine/canvas/UiRect.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/scene/ComponentRegistry.h"
#include "screens/ScreensComponents.h"
#include "screens/experience/ExpirienceBar.h"
#include "screens/experience/ExpiriencePanel.h"
#include "screens/experience/InventoryExpiriencePanel.h"
#include "ui/bars/Counters.h"
#include "ui/bars/GUICollectingAnimator.h"

void RegisterExperienceComponents(ComponentRegistry& registry) {
    registry.Add<ExpirienceBar>("ExpirienceBar");
    // Two classes share the name ExpiriencePanel in different namespaces, so the second is
    // registered with a prefix to keep the names distinct.
    registry.Add<Game::UI::ExpiriencePanel>("ExpiriencePanel");
    registry.Add<Game::UI::Inventory::ExpiriencePanel>("InventoryExpiriencePanel");
}
