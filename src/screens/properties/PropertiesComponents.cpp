/*
 * Registers the property panels and widgets for scenes, each under its class name. PropertyPanel
 * is absent because it is abstract, and PropertyWidget because it serves here only as a base.
 */
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/scene/ComponentRegistry.h"
#include "screens/ScreensComponents.h"
#include "screens/properties/PropertyPanels.h"

void RegisterPropertiesComponents(ComponentRegistry& registry) {
    registry.Add<AttributePointsWidget>("AttributePointsWidget");
    registry.Add<AttributeWidget>("AttributeWidget");
    registry.Add<AttributesPanel>("AttributesPanel");
    registry.Add<ParameterWidget>("ParameterWidget");
    registry.Add<ParametersPanel>("ParametersPanel");
    registry.Add<PropertiesView>("PropertiesView");
}
