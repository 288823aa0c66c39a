/*
 * Registers the components of the in-game controls under fixed names, so that the registry can
 * find each type by its name. Each name must stay unique and match what refers to it.
 */
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/scene/ComponentRegistry.h"
#include "screens/ScreensComponents.h"
#include "screens/controls/ActionButtonWidget.h"
#include "screens/controls/ActionsPanel.h"
#include "screens/controls/HeroVitals.h"
#include "screens/controls/IconWidget.h"
#include "screens/controls/NewPathWarning.h"
#include "screens/controls/UserControllsOverlay.h"
#include "screens/markers/kinds/PointerMarker.h"
#include "ui/bars/GUIBar.h"
#include "ui/localization/LocalizedLabels.h"

void RegisterControlsComponents(ComponentRegistry& registry) {
    registry.Add<ActionButtonWidget>("ActionButtonWidget");
    registry.Add<ActionsPanel>("ActionsPanel");
    // This label and the panel below share the base HeroHealthView, which is abstract and so has
    // no entry of its own.
    registry.Add<HeroHpLabel>("HeroHpLabel");
    registry.Add<HeroResourcePanel>("HeroResourcePanel");
    registry.Add<IconWidget>("IconWidget");
    registry.Add<NewPathWarning>("NewPathWarning");
    registry.Add<UserControllsOverlay>("UserControllsOverlay");
}
