/*
 * Runs trading between the player's inventory and a trader. Setup binds both storages to their
 * lists, with sell prices on one and buy prices on the other, and registers their widgets for
 * dragging. Dropping an item on the opposite list opens an offer; confirming it sends a shared
 * logic command. The trading module reports the outcome by event, and failures become error
 * messages. The ids stored by Setup are used for prices, commands and event filtering, and one
 * blackout serves both the offer and the errors.
 */
#include "screens/trading/TradingDialog.h"

#include "app/resources/AssetsContainer.h"
#include "backbone/commands/SharedLogicCommand.h"
#include "base/Ticks.h"
#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "engine/canvas/controls/Button.h"
#include "rules/storage/StorageModule.h"
#include "screens/ads/AdsManager.h"
#include "screens/controls/UserControllsOverlay.h"
#include "screens/storage/Fade.h"
#include "screens/storage/ItemStatsDispaly.h"
#include "screens/storage/StorageItemWidget.h"
#include "ui/drag/DragController.h"
#include "ui/gui/Gui.h"
#include "ui/localization/ILocalization.h"
#include "ui/timers/TimerController.h"
#include "ui/widgets/ButtonWidgets.h"
#include "ui/widgets/DefaultDialog.h"
#include "units/items/StorageManager.h"

namespace {

// The dialog hands the drag controller nothing else.
const StorageItemWidget& AsWidget(const IDragItem& item) {
    // The cast is unchecked, so anything else given to this drag controller would be undefined
    // behaviour here.
    return static_cast<const StorageItemWidget&>(item);
}

const char* NoMoneyKey(bool isPlayer) {
    return isPlayer ? "trading/playerNotEnoughMoneyError" : "trading/traderNotEnoughMoneyError";
}

const char* NoPlaceKey(bool isPlayer) {
    return isPlayer ? "trading/playerNotEnoughPlaceError" : "trading/traderNotEnoughPlaceError";
}

} // namespace

void TradingDialog::Setup(StorageManager* traderStorage, StorageManager* inventoryStorage) {
    if (!traderStorage || !inventoryStorage)
        return;
    // The ids come first, because drawing the lists already asks for prices with the trader's id.
    _traderId = traderStorage->StorageId();
    _inventoryId = inventoryStorage->StorageId();

    // Drops the registrations of an earlier Setup, since the lists may destroy surplus widgets and
    // all remaining ones are registered again.
    _dragController->Clear();
    SetUpList(*_inventoryScrollView, *inventoryStorage, Deal::Sell);
    SetUpList(*_traderScrollView, *traderStorage, Deal::Buy);

    SharedLogicCommand::TradingModule::TryRefreshTraderProducts(_traderId, false);
    // Started after the refresh command, so that it reads the time left as that command leaves it.
    RefreshTimer();
}

void TradingDialog::Close() {
    Dismiss();
    _gui->Show<UserControllsOverlay>();
}

void TradingDialog::Dismiss() {
    // The error message is a separate overlay and would otherwise stay up after this dialog is
    // closed.
    if (_errorDialog)
        _errorDialog->CloseDialog();
    _gui->Close(Object());
}

void TradingDialog::OnCreate() {
    BuildUp(this);
}

void TradingDialog::OnEnable() {
    // An offer left open when the dialog was last disabled must not reappear.
    CancelConfirm();
    _tradingModule->OnTradeOperationFinished.Subscribe(this, &TradingDialog::OnTradeOperationFinished);
    _tradingModule->OnTraderProductsGenerated.Subscribe(this, &TradingDialog::OnTraderProductsGenerated);
}

void TradingDialog::OnStart() {
    _closeBtn->OnClick.Subscribe(this, &TradingDialog::Close);
    _refreshButton->OnClick.Subscribe(this, &TradingDialog::OnRefreshButtonClick);

    DragController& drags = *_dragController;
    drags.onBeginDrag.Subscribe(this,
                                [this](IDragItem& item, glm::vec2) { OnBeginDragWidget(AsWidget(item)); });
    drags.onInterruptDrag.Subscribe(
        this, [this](IDragItem& item, glm::vec2) { OnInterruptDragWidget(AsWidget(item)); });
    drags.onFinishDrag.Subscribe(this, [this](IDragItem& item, IDragTarget& target, glm::vec2) {
        OnFinishDragWidget(AsWidget(item), target);
    });
}

void TradingDialog::OnLateFrame() {
    // Asked every frame, so the button follows the ad's availability without an event.
    const bool isVideoReady = _adsManager->IsAdsReady();
    _refreshButton->Interactable = isVideoReady;
    _refreshButtonAnimations->Interactable = isVideoReady;
}

void TradingDialog::OnDisable() {
    _dragController->Clear();
    _tradingModule->OnTradeOperationFinished.Unsubscribe(this, &TradingDialog::OnTradeOperationFinished);
    _tradingModule->OnTraderProductsGenerated.Unsubscribe(this, &TradingDialog::OnTraderProductsGenerated);
}

void TradingDialog::SetUpList(TradingItemsScrollView& list, StorageManager& storage, Deal deal) {
    list.SetTraderId(_traderId);
    // The getter must be in place before the list's Setup, which draws the widgets at once.
    list.SetPriceGetter(PricesOf(deal));
    list.Setup(storage);
    for (StorageItemWidget* widget : list.Widgets()) {
        // Widgets are reused when the dialog is set up again; without this, one click would be
        // handled several times.
        widget->onClick.UnsubscribeAll(this);
        widget->onClick.Subscribe(this, &TradingDialog::OnClickWidget);
        _dragController->Setup({widget});
    }
}

void TradingDialog::OnClickWidget(StorageItemWidget& widget) const {
    _statsDispaly->UpdateItemInfo(widget.ItemData());
}

void TradingDialog::OnRefreshButtonClick() const {
    // The video may outlast the dialog.
    const auto refresh = [traderId = _traderId] {
        SharedLogicCommand::TradingModule::TryRefreshTraderProducts(traderId, true);
    };
    _adsManager->ShowAd(refresh, {}, {});
}

void TradingDialog::OnTraderProductsGenerated(const std::string& traderId) const {
    if (traderId == _traderId)
        RefreshTimer();
}

void TradingDialog::RefreshTimer() const {
    // Whole seconds only: ticks worth 2.9 seconds start the timer at 2.
    const int64_t seconds = _tradingModule->GetTimeLeftToRefresh(_traderId) / TimeSpan::TicksPerSecond;
    _refreshTimer->StartDescendingTimer(static_cast<float>(seconds));
}

void TradingDialog::OnBeginDragWidget(const StorageItemWidget& widget) const {
    widget.ShowLifted(*_dragController->ItemClone());
    // The area appears over the list that the item does not come from, as that is where a drop
    // means a trade.
    const bool isTraders = &widget.ParentView() == _traderScrollView.Get();
    (isTraders ? _inventoryScrollView : _traderScrollView)->SwitchDropArea(true);
}

// Also the first step of a finished drag, so both ways of ending one restore the slot and fade out
// both areas.
void TradingDialog::OnInterruptDragWidget(const StorageItemWidget& widget) const {
    widget.ShowResting();
    _inventoryScrollView->SwitchDropArea(false);
    _traderScrollView->SwitchDropArea(false);
}

void TradingDialog::OnFinishDragWidget(const StorageItemWidget& widget, IDragTarget& target) {
    // Done before the target is examined, because several paths below return or do nothing.
    OnInterruptDragWidget(widget);
    const StorageView* view = &widget.ParentView();
    const bool isOwn = view == _inventoryScrollView.Get();
    const int from = widget.SlotIndex();

    if (const auto* area = dynamic_cast<TradingDropArea*>(&target)) {
        // The slot may have been used up or restocked during the drag.
        if (area->ItemsScrollView.Get() == view || widget.IsEmpty())
            return;
        // Read from the storage now, so the offer has the current stack and not the one at the
        // start of the drag.
        const ItemData item = _storageModule->GetData(view->Manager().StorageId(), from);
        isOwn ? ConfirmSellItem(item, from) : ConfirmBuyItem(item, from);
    } else if (const auto* slot = dynamic_cast<StorageItemWidget*>(&target)) {
        // Rearranging is limited to the player's own inventory. A drop on the same slot, on the
        // other list's slot, or from a trader's slot changes nothing.
        if (isOwn && slot != &widget && &slot->ParentView() == view)
            view->Manager().TryInternalTransfer(from, slot->SlotIndex());
    }
}

// Currency is refused before the stack check, so it always gets its own message. Buying has no
// stack check here; the offer's slider handles items sold only by the full stack.
void TradingDialog::ConfirmSellItem(const ItemData& itemData, int fromSlotIndex) {
    if (itemData.id == TradingModule::CurrencyId)
        ShowErrorDialog("trading/coinSellError");
    else if (_tradingModule->OnlyFullStackCheck(itemData))
        ShowErrorDialog("trading/stackError");
    else
        Offer(Deal::Sell, itemData, fromSlotIndex);
}

void TradingDialog::ConfirmBuyItem(const ItemData& itemData, int fromSlotIndex) {
    if (itemData.id == TradingModule::CurrencyId)
        ShowErrorDialog("trading/coinBuyError");
    else
        Offer(Deal::Buy, itemData, fromSlotIndex);
}

void TradingDialog::Offer(Deal deal, const ItemData& itemData, int fromSlotIndex) {
    // The widget would go on showing its last offer.
    if (!_definitions->ItemDefDict.Find(itemData.id))
        return;
    // The widget is activated before Setup, which uses the definitions and localization that its
    // OnCreate injects.
    _tradingConfirmWidget->Show();
    _tradingConfirmWidget->Setup(
        itemData, fromSlotIndex, PricesOf(deal),
        [this, deal](const std::string&, int amount, int slot) { TryTrade(deal, amount, slot); },
        [this] { CancelConfirm(); }, deal);
    SwitchBlackout(true);
}

void TradingDialog::TryTrade(Deal deal, int amount, int fromSlotIndex) {
    // The outcome arrives before the command returns, and only an error message keeps the blackout.
    CancelConfirm();
    if (deal == Deal::Sell)
        SharedLogicCommand::TradingModule::SellProduct(_traderId, _inventoryId, fromSlotIndex, amount);
    else
        SharedLogicCommand::TradingModule::BuyProduct(_traderId, _inventoryId, fromSlotIndex, amount);
}

void TradingDialog::CancelConfirm() {
    _tradingConfirmWidget->Hide();
    SwitchBlackout(false);
}

void TradingDialog::OnTradeOperationFinished(const std::string& sellerId, const std::string& buyerId,
                                             TradingModule::TradeStatus status) {
    // Events for other pairs of storages are ignored; from here on exactly one side is the player.
    const bool playerBuys = sellerId == _traderId && buyerId == _inventoryId;
    const bool playerSells = sellerId == _inventoryId && buyerId == _traderId;
    if (!playerBuys && !playerSells)
        return;

    using enum TradingModule::TradeStatus;
    // Money and room for the product are the buyer's concern, room for the payment the seller's.
    // If the player sells and the trader cannot pay, playerBuys is false and the trader's message
    // is chosen. Any other status shows nothing.
    if (status == NotEnoughMoney)
        ShowErrorDialog(NoMoneyKey(playerBuys));
    else if (status == NoPlaceForProduct)
        ShowErrorDialog(NoPlaceKey(playerBuys));
    else if (status == NoPlaceForPrice)
        ShowErrorDialog(NoPlaceKey(playerSells));
}

// The getter holds a pointer to this dialog and reads the trader's id when called, so it must not
// be called after the dialog is gone.
TradingItemsScrollView::PriceGetter TradingDialog::PricesOf(Deal deal) const {
    return [this, deal](const std::string& itemId, int amount) {
        return GetWidgetPrice(itemId, deal == Deal::Buy
                                          ? _tradingModule->GetItemBuyPrice(itemId, _traderId, amount)
                                          : _tradingModule->GetItemSellPrice(itemId, _traderId, amount));
    };
}

// Converts a price into one entry per item to be paid. An amount of 5 reads "5", or "5(F)" if the
// traded item sells only by the full stack. With no definition or no price parts the result is
// empty, which hides the price; an unknown payment item keeps its entry, with the default icon.
std::optional<PriceList>
TradingDialog::GetWidgetPrice(const std::string& itemId,
                              const std::optional<std::vector<TradingPriceData>>& price) const {
    const ItemDef* traded = _definitions->ItemDefDict.Find(itemId);
    if (!traded || !price || price->empty())
        return std::nullopt;

    PriceList entries;
    for (const TradingPriceData& part : *price) {
        const ItemDef* paid = _definitions->ItemDefDict.Find(part.ItemId);
        entries.push_back(
            {std::to_string(part.Amount) + (traded->SellOnlyFullStack ? "(F)" : ""),
             paid ? _assetsContainer->ItemIcon(paid->IconKey) : _assetsContainer->DefaultItemIcon()});
    }
    return entries;
}

void TradingDialog::ShowErrorDialog(const std::string& descriptionKey) {
    _errorDialog = _gui->Show<DefaultDialog>(GuiScreenType::Overlay);
    _errorDialog->Setup({}, _loc->Get(descriptionKey), {}, {}, _loc->Get("common/Ok"),
                        [this] { SwitchBlackout(false); });
    _errorDialog->SetCanClose(false);
    // Raised again here, since TryTrade has already lowered it; the callback given to the message
    // lowers it once more.
    SwitchBlackout(true);
}

// Calls are not counted: the last one decides, whether it came from an offer or an error.
void TradingDialog::SwitchBlackout(bool visible) {
    FadeAndSwitch(*_dialogBlackout, _dialogBlackout->Object(), visible, _blackoutTween);
}
