/*
 * Registers the trading dialog and its confirm widget with the component registry, each under a
 * string equal to its class name; renaming a class does not change that string by itself.
 */
#include "engine/canvas/AlphaGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/scene/ComponentRegistry.h"
#include "screens/ScreensComponents.h"
#include "screens/storage/ItemStatsDispaly.h"
#include "screens/storage/StorageItemWidget.h"
#include "screens/trading/TradingDialog.h"
#include "ui/drag/DragController.h"
#include "ui/timers/TimerController.h"
#include "ui/widgets/ButtonWidgets.h"

void RegisterTradingComponents(ComponentRegistry& registry) {
    registry.Add<TradingConfirmWidget>("TradingConfirmWidget");
    registry.Add<TradingDialog>("TradingDialog");
}
