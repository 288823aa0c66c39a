/*
 * Offers trade at a building: a click on the widget's button goes through the marker data to the
 * provider, which opens the trading dialog for that building's trader. The provider looks up both
 * the building and the trader as it is created, and its visibility depends on the two.
 */
#include "screens/markers/kinds/TradingMarker.h"

#include "core/di/ContainerHolder.h"
#include "engine/canvas/controls/Button.h"
#include "screens/markers/kinds/HeroFocus.h"
#include "screens/trading/TradingDialog.h"
#include "ui/gui/Gui.h"
#include "units/items/InventoryManager.h"
#include "units/items/TraderManager.h"
#include "world/buildings/BuildingEntity.h"

void TradingMarkerWidget::OnCreate() {
    MarkerWidgetOf::OnCreate();
    _tradeButton->OnClick.Subscribe(this, [this] { Act(&TradingMarkerData::OnButtonClick); });
}

bool TradingMarkerProvider::GetVisibility() const {
    // Without a trader the marker stays hidden, whatever the hero's focus.
    return _traderManager && IsHeroFocus(_buildingEntity.Get());
}

void TradingMarkerProvider::OnCreate() {
    _buildingEntity = FindSubject<BuildingEntity>();
    _traderManager = FindSubject<TraderManager>();
    Data().OnButtonClick = [this] { OnButtonClick(); };
}

void TradingMarkerProvider::OnStart() {
    BuildUp(this);
}

void TradingMarkerProvider::OnButtonClick() const {
    if (TradingDialog* dialog = _gui->Show<TradingDialog>(GuiScreenType::Overlay))
        dialog->Setup(_traderManager.Get(), _inventoryManager.Get());
}
