/*
 * Declares a component that joins two item lists, a drag controller and a confirm widget to the
 * trading rules. One value, the Deal, says which way goods move, and it is passed through list
 * set-up, pricing, offer and trade attempt, so these do not need a version each for buying and
 * selling. A drag that finishes leads towards an offer, a confirmed amount towards a trade, and
 * the outcome comes back through a separate handler.
 */
#pragma once

#include "rules/trading/TradingModule.h"
#include "screens/trading/TradingConfirmWidget.h"

// Named here without their headers, since this header uses them just through Ref, pointers and
// references. TradingModule and TradingConfirmWidget need their full headers, because nested types
// of both appear in the declarations.
class AdsManager;
class AssetsContainer;
class DefaultDialog;
class DragController;
class Gui;
class ItemStatsDispaly;
class PointerAnimations;
class StorageManager;
class TimerController;

// Where the player buys and sells, by dragging an item from one list onto the other and confirming an
// amount. Shown as an overlay and set up once for each opening; game time goes on under it.
class TradingDialog : public Component {
public:
    // Restocks the trader if that is due. Does nothing without both storages.
    void Setup(StorageManager* traderStorage, StorageManager* inventoryStorage);

    // Returns to the controls.
    void Close();
    // Closes the dialog and its error message, and shows nothing in their place.
    void Dismiss();

    // Pairs each name with a pointer to its member and leaves it to the passed `field` what to
    // make of the pair. The names are plain strings, so renaming a member does not change them and
    // the compiler does not notice a mismatch.
    static constexpr auto Fields(auto field) {
        using S = TradingDialog;
        return std::tuple{field("_InventoryScrollView", &S::_inventoryScrollView),
                          field("_TraderScrollView", &S::_traderScrollView),
                          field("_CloseBtn", &S::_closeBtn),
                          field("_RefreshButton", &S::_refreshButton),
                          field("_RefreshButtonAnimations", &S::_refreshButtonAnimations),
                          field("_RefreshTimer", &S::_refreshTimer),
                          field("_StatsDispaly", &S::_statsDispaly),
                          field("_DragController", &S::_dragController),
                          field("_TradingConfirmWidget", &S::_tradingConfirmWidget),
                          field("_DialogBlackout", &S::_dialogBlackout)};
    }
    static constexpr auto Dependencies(auto field) {
        using S = TradingDialog;
        return std::tuple{field("_Gui", &S::_gui),
                          field("_TradingModule", &S::_tradingModule),
                          field("_StorageModule", &S::_storageModule),
                          field("_Definitions", &S::_definitions),
                          field("_AssetsContainer", &S::_assetsContainer),
                          field("_Loc", &S::_loc),
                          field("_AdsManager", &S::_adsManager)};
    }

private:
    using Deal = TradingConfirmWidget::State;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnLateFrame() override;
    void OnDisable() override;

    void SetUpList(TradingItemsScrollView& list, StorageManager& storage, Deal deal);
    void OnClickWidget(StorageItemWidget& widget) const;

    void OnRefreshButtonClick() const;
    void OnTraderProductsGenerated(const std::string& traderId) const;
    void RefreshTimer() const;

    void OnBeginDragWidget(const StorageItemWidget& widget) const;
    void OnInterruptDragWidget(const StorageItemWidget& widget) const;
    // Of the three drag handlers, this one alone receives the drop target and is free to change
    // the dialog.
    void OnFinishDragWidget(const StorageItemWidget& widget, IDragTarget& target);

    void ConfirmSellItem(const ItemData& itemData, int fromSlotIndex);
    void ConfirmBuyItem(const ItemData& itemData, int fromSlotIndex);
    void Offer(Deal deal, const ItemData& itemData, int fromSlotIndex);
    // Gets no item, just the slot and the amount, and no field of this class remembers an item
    // between the offer and the trade.
    void TryTrade(Deal deal, int amount, int fromSlotIndex);
    void CancelConfirm();
    // The outcome arrives here, with both parties and a status, because TryTrade itself returns
    // nothing.
    void OnTradeOperationFinished(const std::string& sellerId, const std::string& buyerId,
                                  TradingModule::TradeStatus status);

    TradingItemsScrollView::PriceGetter PricesOf(Deal deal) const;
    // Optional on both sides, so that having no price stays distinct from having an empty list of
    // prices.
    std::optional<PriceList> GetWidgetPrice(const std::string& itemId,
                                            const std::optional<std::vector<TradingPriceData>>& price) const;

    void ShowErrorDialog(const std::string& descriptionKey);
    void SwitchBlackout(bool visible);

    Ref<TradingItemsScrollView> _inventoryScrollView;
    Ref<TradingItemsScrollView> _traderScrollView;
    Ref<Button> _closeBtn;
    Ref<Button> _refreshButton;
    Ref<PointerAnimations> _refreshButtonAnimations;
    Ref<TimerController> _refreshTimer;
    Ref<ItemStatsDispaly> _statsDispaly;
    Ref<DragController> _dragController;
    Ref<TradingConfirmWidget> _tradingConfirmWidget;
    Ref<AlphaGroup> _dialogBlackout;

    Ref<Gui> _gui;
    std::shared_ptr<TradingModule> _tradingModule;
    std::shared_ptr<StorageModule> _storageModule;
    std::shared_ptr<Definitions> _definitions;
    std::shared_ptr<AssetsContainer> _assetsContainer;
    Ref<ILocalization> _loc;
    Ref<AdsManager> _adsManager;

    // The storages given to Setup are not kept as members; these two ids are what the class holds
    // of them.
    std::string _traderId;
    std::string _inventoryId;
    Ref<DefaultDialog> _errorDialog;
    Tween _blackoutTween;
};
