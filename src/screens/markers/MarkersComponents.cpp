#include "engine/canvas/AlphaGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/scene/ComponentRegistry.h"
#include "screens/ScreensComponents.h"
#include "screens/experience/ExpirienceBar.h"
#include "screens/floating/FloatingTextsSystem.h"
#include "screens/markers/MarkerCanvas.h"
#include "screens/markers/kinds/UnitsGroupMarkerProvider.h"
#include "ui/bars/Counters.h"

void RegisterMarkersComponents(ComponentRegistry& registry) {
    registry.Add<ExpirienceBar>("ExpirienceBar");
    registry.Add<FloatingTextsSystem>("FloatingTextsSystem");
    registry.Add<FloatingTextWidget>("FloatingTextWidget");
    registry.Add<MarkerCanvas>("MarkerCanvas");

    registry.Add<PointerMarkerProvider>("PointerMarkerProvider");
    registry.Add<PointerMarkerWidget>("PointerMarkerWidget");
    registry.Add<UnitsGroupMarkerProvider>("UnitsGroupMarkerProvider");
}
