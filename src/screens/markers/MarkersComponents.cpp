/*
 * Enters the component classes of the floating texts, the HUD areas and the markers in the
 * registry, each under a string equal to its class name. It only makes the classes known and
 * creates no component itself. A class added here must be declared by one of the headers above.
 */
#include "engine/canvas/AlphaGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/scene/ComponentRegistry.h"
#include "screens/ScreensComponents.h"
#include "screens/controls/IconWidget.h"
#include "screens/experience/ExpirienceBar.h"
#include "screens/floating/FloatingTextsSystem.h"
#include "screens/markers/HudArea.h"
#include "screens/markers/MarkerCanvas.h"
#include "screens/markers/kinds/BuildingMarkerProvider.h"
#include "screens/markers/kinds/HealthMarkers.h"
#include "screens/markers/kinds/HolyTreeMarker.h"
#include "screens/markers/kinds/HolyTreeStatusPanel.h"
#include "screens/markers/kinds/RefineryMarker.h"
#include "screens/markers/kinds/TradingMarker.h"
#include "screens/markers/kinds/UnitsGroupMarkerProvider.h"
#include "ui/bars/Counters.h"
#include "units/items/Refinery.h"

void RegisterMarkersComponents(ComponentRegistry& registry) {
    registry.Add<FloatingTextsSystem>("FloatingTextsSystem");
    registry.Add<FloatingTextWidget>("FloatingTextWidget");
    registry.Add<HudArea>("HudArea");
    registry.Add<MarkerCanvas>("MarkerCanvas");

    // These strings play no part in pairing a provider with its widget. The provider gives the
    // type_index of its widget class, and the template cache compares that with the typeid of the
    // loaded templates. The two halves are separate components: the provider sits on an object in
    // the world, the widget on a template that the canvas draws from.
    registry.Add<BreakableObjectMarkerProvider>("BreakableObjectMarkerProvider");
    registry.Add<BreakableObjectMarkerWidget>("BreakableObjectMarkerWidget");
    registry.Add<BuildingMarkerProvider>("BuildingMarkerProvider");
    registry.Add<BuildingMarkerWidget>("BuildingMarkerWidget");
    registry.Add<HolyTreeMarkerProvider>("HolyTreeMarkerProvider");
    registry.Add<HolyTreeMarkerWidget>("HolyTreeMarkerWidget");
    registry.Add<HolyTreeStatusPanel>("HolyTreeStatusPanel");
    registry.Add<PointerMarkerProvider>("PointerMarkerProvider");
    registry.Add<PointerMarkerWidget>("PointerMarkerWidget");
    registry.Add<RefineryMarkerProvider>("RefineryMarkerProvider");
    registry.Add<RefineryMarkerWidget>("RefineryMarkerWidget");
    registry.Add<TowerDefenceSubLevelWidget>("TowerDefenceSubLevelWidget");
    registry.Add<TradingMarkerProvider>("TradingMarkerProvider");
    registry.Add<TradingMarkerWidget>("TradingMarkerWidget");
    registry.Add<UnitMarkerProvider>("UnitMarkerProvider");
    registry.Add<UnitMarkerWidget>("UnitMarkerWidget");
    registry.Add<UnitsGroupMarkerProvider>("UnitsGroupMarkerProvider");
}
