/*
 * Declares a reusable offer panel that knows nothing of storages or trade commands. The caller
 * supplies the price lookup and the actions for both buttons, and the panel keeps them between
 * slider moves. Show and Hide only switch the object, so Setup is what replaces an offer's
 * contents.
 */
#pragma once

#include "rules/storage/ItemData.h"
#include "screens/storage/TradingItemsScrollView.h"

class Button;
class Definitions;
class ILocalization;
class Slider;

// Asks how many of an item to buy or sell, and shows what that many cost.
class TradingConfirmWidget : public Component {
public:
    // Chooses the confirm button's label only; what confirming does depends on the action passed
    // to Setup.
    enum class State { Buy, Sell };
    using ConfirmAction = std::function<void(const std::string& itemId, int amount, int fromSlotIndex)>;

    // Takes the place of the last offer. Any of the functions may be empty; an unknown item is ignored.
    void Setup(const ItemData& itemData, int fromSlotIndex, TradingItemsScrollView::PriceGetter getPrice,
               ConfirmAction confirmAction, std::function<void()> cancelAction, State state);

    void Show() const;
    void Hide() const;

    static constexpr auto Fields(auto field) {
        using S = TradingConfirmWidget;
        return std::tuple{
            field("_PreviewWidget", &S::_previewWidget),        field("_Slider", &S::_slider),
            field("_MinValueText", &S::_minValueText),          field("_MaxValueText", &S::_maxValueText),
            field("_ConfirmButton", &S::_confirmButton),        field("_CancelButton", &S::_cancelButton),
            field("_ConfirmButtonText", &S::_confirmButtonText)};
    }
    static constexpr auto Dependencies(auto field) {
        using S = TradingConfirmWidget;
        return std::tuple{field("_Defs", &S::_defs), field("_Localization", &S::_localization)};
    }

private:
    void OnCreate() override;

    void SetUpSlider(bool isFullStackOnly);
    void OnSliderValueChanged(float value);
    // Both callers' values are the same amount today: the count shown and the number of units
    // priced.
    void ShowPreview(int stack, int pricedAmount);

    Ref<ItemWidget> _previewWidget;
    Ref<Slider> _slider;
    Ref<Label> _minValueText;
    Ref<Label> _maxValueText;
    Ref<Button> _confirmButton;
    Ref<Button> _cancelButton;
    Ref<Label> _confirmButtonText;

    std::shared_ptr<Definitions> _defs;
    Ref<ILocalization> _localization;

    // Setup fixes the icon and flags; each preview overwrites just the count and the prices.
    ItemWidgetData _itemWidgetData;
    // A copy, so the offer keeps its item and slider limit even if the slot changes meanwhile.
    ItemData _itemData;
    TradingItemsScrollView::PriceGetter _getPriceFunc;
    // Not used by the widget itself, but handed back on confirming.
    int _fromSlotIndex = 0;
};
