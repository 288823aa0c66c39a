/*
 * Turns an item into a plain description of its picture and puts such a description on screen.
 * Of() looks up the item's definition and works out icon, count and wear, leaving the price fields
 * for the caller to fill. Display() then sets each part from that data alone, hiding what is not
 * asked for, so nothing of an earlier item remains visible.
 */
#include "screens/storage/ItemWidget.h"

#include "app/resources/AssetsContainer.h"
#include "app/resources/DesignContainer.h"
#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "engine/canvas/UiRect.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/scene/SceneObject.h"
#include "rules/storage/ItemData.h"
#include "ui/bars/GUIBar.h"

ItemWidgetData ItemWidgetData::Of(const ItemData& item) {
    const auto assets = Resolve<AssetsContainer>();
    const ItemDef* def = Resolve<Definitions>()->ItemDefDict.Find(item.id);
    if (!def) {
        Log::Warning("The item '{}' has no definition", item.id);
        return {.IconSprite = assets->DefaultItemIcon(), .Stack = item.stack, .ShowStack = item.stack > 1};
    }

    // A definition without durability counts as unworn, which also avoids dividing by zero. For
    // example, 30 left of 120 gives 0.25. The bar's fill is clamped to 0..1, while the colour is
    // looked up with the raw factor.
    const float factor =
        def->Durability > 0 ? static_cast<float>(item.durability) / static_cast<float>(def->Durability) : 1;
    return {
        .IconSprite = assets->ItemIcon(def->IconKey),
        .Stack = item.stack,
        .ShowStack = def->CanStack,
        .DurabilityFill = Clamp01(factor),
        .DurabilityColor = Resolve<DesignContainer>()->ItemsDurabilityDesign().GetDurabilityColor(factor),
        .ShowDurability = item.durability < def->Durability,
        .ShowFullStack = def->CanStack && item.stack == def->StackLimit,
    };
}

UiRect& ItemWidget::Rect() const {
    return UiRect::Of(Object());
}

void ItemWidget::Clear(const SpriteRef& emptySprite) const {
    // The other fields keep their defaults, which switch off count, wear, price and full-stack
    // mark.
    Display({.IconSprite = emptySprite});
}

void ItemWidget::Display(const ItemWidgetData& data) const {
    _iconImage->SetSprite(data.IconSprite);
    _iconImage->Object().SetActive(data.IconSprite != nullptr);

    _counterRect->SetActive(data.ShowStack);
    if (data.ShowStack)
        _counterLabel->SetText(std::to_string(data.Stack));

    _durabilityBar->Object().SetActive(data.ShowDurability);
    if (data.ShowDurability) {
        _durabilityBar->FillImmediate(data.DurabilityFill);
        _durabilityBar->SetForegroundColor(data.DurabilityColor);
    }

    // The flag alone is not enough, because SetCost needs a list to dereference.
    const bool showsPrice = data.ShowPrice && data.Prices;
    _costWidget->Object().SetActive(showsPrice);
    if (showsPrice)
        _costWidget->SetCost(*data.Prices);

    _fullStackObject->SetActive(data.ShowFullStack);
}
