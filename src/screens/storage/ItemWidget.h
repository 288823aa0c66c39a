#pragma once

#include "engine/maths/Color.h"
#include "ui/widgets/CostWidget.h"

#include <optional>

class GUIBar;
class Image;
class Label;
class UiRect;
struct ItemData;

using PriceList = std::vector<PriceWidgetData>;

// Everything that an ItemWidget shows.
struct ItemWidgetData {
    SpriteRef IconSprite;
    int32_t Stack = 0;
    bool ShowStack = false;
    float DurabilityFill = 1;
    Color DurabilityColor;
    bool ShowDurability = false;
    std::optional<PriceList> Prices;
    bool ShowPrice = false;
    bool ShowFullStack = false;

    // The item's icon, stack and wear, with no price. An unknown item gets the default icon.
    static ItemWidgetData Of(const ItemData& item);
};

// The picture of an item, with its count, wear and price.
class ItemWidget : public Component {
public:
    UiRect& Rect() const;

    // Shows only this sprite, or nothing at all.
    void Clear(const SpriteRef& emptySprite) const;
    void Display(const ItemWidgetData& data) const;

    static constexpr auto Fields(auto field) {
        using S = ItemWidget;
        return std::tuple{
            field("iconImage", &S::_iconImage),       field("counterRect", &S::_counterRect),
            field("counterLabel", &S::_counterLabel), field("durabilityBar", &S::_durabilityBar),
            field("costWidget", &S::_costWidget),     field("fullStackObject", &S::_fullStackObject)};
    }

private:
    Ref<Image> _iconImage;
    Ref<SceneObject> _counterRect;
    Ref<Label> _counterLabel;
    Ref<GUIBar> _durabilityBar;
    Ref<CostWidget> _costWidget;
    Ref<SceneObject> _fullStackObject;
};
