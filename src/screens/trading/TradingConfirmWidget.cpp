/*
 * Runs one offer at a time: Setup stores the item and callbacks, prepares the slider and wires the
 * buttons. Each slider change rounds to a whole amount, asks for its price and redraws the
 * preview. Confirming passes the amount on to the caller, which does the trading and the hiding.
 */
#include "screens/trading/TradingConfirmWidget.h"

#include "base/Rounding.h"
#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/scene/SceneObject.h"
#include "ui/localization/ILocalization.h"

void TradingConfirmWidget::Setup(const ItemData& itemData, int fromSlotIndex,
                                 TradingItemsScrollView::PriceGetter getPrice, ConfirmAction confirmAction,
                                 std::function<void()> cancelAction, State state) {
    const ItemDef* def = _defs->ItemDefDict.Find(itemData.id);
    if (!def)
        return;

    _itemData = itemData;
    _getPriceFunc = std::move(getPrice);
    _fromSlotIndex = fromSlotIndex;
    // Only the icon is taken from the item; count and price follow the slider.
    _itemWidgetData = {
        .IconSprite = ItemWidgetData::Of(itemData).IconSprite, .ShowStack = true, .ShowPrice = true};
    SetUpSlider(def->SellOnlyFullStack);
    // SetUpSlider changes the value while unsubscribed, so the first preview is drawn here, once
    // the item and price getter are in place.
    OnSliderValueChanged(_slider->Value());

    _confirmButtonText->SetText(_localization->Get(state == State::Sell ? "trading/Sell" : "trading/Buy"));
    // The buttons outlive an offer. Without clearing, one click would also run the previous
    // offer's action.
    _confirmButton->OnClick.Clear();
    if (confirmAction) {
        _confirmButton->OnClick.Subscribe(this, [this, confirm = std::move(confirmAction)] {
            // The amount is read at the click, not when the offer was made.
            confirm(_itemData.id, RoundToInt(_slider->Value()), _fromSlotIndex);
        });
    }
    _cancelButton->OnClick.Clear();
    if (cancelAction)
        _cancelButton->OnClick.Subscribe(this, std::move(cancelAction));
}

void TradingConfirmWidget::Show() const {
    Object().SetActive(true);
}

void TradingConfirmWidget::Hide() const {
    Object().SetActive(false);
}

void TradingConfirmWidget::OnCreate() {
    BuildUp(this);
}

void TradingConfirmWidget::SetUpSlider(bool isFullStackOnly) {
    const auto stack = static_cast<float>(_itemData.stack);
    _slider->OnValueChanged.Unsubscribe(this, &TradingConfirmWidget::OnSliderValueChanged);
    _slider->SetRange(1, stack);
    // An item sold only by the full stack starts at the top with its slider hidden: a stack of 20
    // can only be confirmed as 20. A single item hides the slider too, at 1.
    _slider->SetValue(isFullStackOnly ? stack : 1);
    _slider->Object().SetActive(stack > 1 && !isFullStackOnly);
    _slider->OnValueChanged.Subscribe(this, &TradingConfirmWidget::OnSliderValueChanged);
    _minValueText->SetText("1");
    _maxValueText->SetText(std::to_string(_itemData.stack));
}

void TradingConfirmWidget::OnSliderValueChanged(float value) {
    const int amount = RoundToInt(value);
    ShowPreview(amount, amount);
}

void TradingConfirmWidget::ShowPreview(int stack, int pricedAmount) {
    _itemWidgetData.Stack = stack;
    _itemWidgetData.Prices = _getPriceFunc ? _getPriceFunc(_itemData.id, pricedAmount) : std::nullopt;
    _previewWidget->Display(_itemWidgetData);
}
