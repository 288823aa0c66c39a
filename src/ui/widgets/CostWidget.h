#pragma once

#include "engine/canvas/sprites/Sprite.h"
#include "engine/scene/Component.h"

#include <span>
#include <vector>

class GUIIconedLabel;

// One entry of a price.
struct PriceWidgetData {
    std::string AmountText;
    SpriteRef Sprite;
};

// Shows a price on a fixed set of labels. Spare labels are hidden, and spare entries left out.
class CostWidget : public Component {
public:
    void SetCost(std::span<const PriceWidgetData> prices) const;

    static constexpr auto Fields(auto field) {
        return std::tuple{field("PriceWidgets", &CostWidget::_priceWidgets)};
    }

private:
    std::vector<Ref<GUIIconedLabel>> _priceWidgets;
};
