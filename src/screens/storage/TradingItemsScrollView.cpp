#include "screens/storage/TradingItemsScrollView.h"

#include "engine/canvas/AlphaGroup.h"
#include "engine/scene/SceneObject.h"
#include "screens/storage/Fade.h"
#include "screens/storage/StorageItemWidget.h"

void TradingItemsScrollView::SwitchDropArea(bool visible) {
    if (visible)
        _dropArea->Object().SetActive(true);
    Fade(*_dropAreaCanvasGroup, visible, _dropAreaAlphaTween);
    if (!visible)
        _dropAreaAlphaTween.OnComplete([area = _dropArea] { area->Object().SetActive(false); });
}

void TradingItemsScrollView::OnCreate() {
    _dropArea->ItemsScrollView = this;
    _dropArea->Object().SetActive(false);
    _dropAreaCanvasGroup->SetAlpha(0);
}

void TradingItemsScrollView::DisplayExisting(StorageItemWidget& widget) {
    const ItemData data = SlotData(widget);
    widget.DisplayExisting(data, _widgetPriceGetter ? _widgetPriceGetter(data.id, 1) : std::nullopt);
}
