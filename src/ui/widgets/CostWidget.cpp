/*
 * Spreads a list of prices over the labels by index, switching each label on or off to match.
 */
#include "ui/widgets/CostWidget.h"

#include "engine/scene/SceneObject.h"
#include "ui/bars/Counters.h"

void CostWidget::SetCost(std::span<const PriceWidgetData> prices) const {
    for (size_t i = 0; i < _priceWidgets.size(); ++i) {
        const GUIIconedLabel& widget = *_priceWidgets[i];
        // With three labels and two prices, the third label is hidden and keeps its old icon and
        // text.
        widget.Object().SetActive(i < prices.size());
        if (i < prices.size()) {
            widget.SetIconSprite(prices[i].Sprite);
            widget.SetLabelText(prices[i].AmountText);
        }
    }
}
