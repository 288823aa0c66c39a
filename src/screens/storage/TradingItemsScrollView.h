#pragma once

#include "engine/tween/Tween.h"
#include "screens/storage/ItemWidget.h"
#include "screens/storage/ItemsScrollView.h"

class AlphaGroup;
class TradingItemsScrollView;

// Covers a list while an item of the other list is dragged, and takes the drop.
class TradingDropArea : public Component, public IDragTarget {
public:
    Ref<TradingItemsScrollView> ItemsScrollView;
};

// A list of the trading dialog, which shows the price of one unit on each item.
class TradingItemsScrollView : public ItemsScrollView {
public:
    using PriceGetter = std::function<std::optional<PriceList>(const std::string& itemId, int amount)>;

    // Both before Setup.
    void SetTraderId(std::string traderId) { _traderId = std::move(traderId); }
    void SetPriceGetter(PriceGetter priceGetter) { _widgetPriceGetter = std::move(priceGetter); }

    const std::string& TraderId() const { return _traderId; }
    // Fades the drop area in or out.
    void SwitchDropArea(bool visible);

    static constexpr auto Fields(auto field) {
        using S = TradingItemsScrollView;
        return std::tuple_cat(ItemsScrollView::Fields(field),
                              std::tuple{field("_DropAreaCanvasGroup", &S::_dropAreaCanvasGroup),
                                         field("_DropArea", &S::_dropArea)});
    }

private:
    void OnCreate() override;
    void DisplayExisting(StorageItemWidget& widget) override;

    Ref<AlphaGroup> _dropAreaCanvasGroup;
    Ref<TradingDropArea> _dropArea;
    std::string _traderId;
    PriceGetter _widgetPriceGetter;
    Tween _dropAreaAlphaTween;
};
