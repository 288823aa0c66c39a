/*
 * Adds unit prices and a fading drop area to the storage list.
 */
#include "screens/storage/TradingItemsScrollView.h"

#include "engine/canvas/AlphaGroup.h"
#include "engine/scene/SceneObject.h"
#include "screens/storage/Fade.h"
#include "screens/storage/StorageItemWidget.h"

void TradingItemsScrollView::SwitchDropArea(bool visible) {
    FadeAndSwitch(*_dropAreaCanvasGroup, _dropArea->Object(), visible, _dropAreaAlphaTween);
}

void TradingItemsScrollView::OnCreate() {
    // The link lets whoever handles a drop tell which list the area belongs to.
    _dropArea->ItemsScrollView = this;
    _dropArea->Object().SetActive(false);
    _dropAreaCanvasGroup->SetAlpha(0);
}

void TradingItemsScrollView::DisplayExisting(StorageItemWidget& widget) {
    const ItemData data = SlotData(widget);
    // Without a getter or a price, the item is shown without one.
    widget.DisplayExisting(data, _widgetPriceGetter ? _widgetPriceGetter(data.id, 1) : std::nullopt);
}
