/*
 * Shows what a refinery takes and gives for one order and lets the player place it. The provider
 * reads the refinery's definition and the hero's means into the data, and the widget draws both
 * items and colours them by whether the order is affordable. A click runs the callback from the
 * data, which asks the refinery to produce.
 */
#include "screens/markers/kinds/RefineryMarker.h"

#include "app/resources/AssetsContainer.h"
#include "app/resources/DesignContainer.h"
#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "screens/controls/IconWidget.h"
#include "screens/markers/kinds/HeroFocus.h"
#include "units/items/Refinery.h"

void RefineryMarkerWidget::OnCreate() {
    MarkerWidgetOf::OnCreate();
    BuildUp(this);
    _button->OnClick.Subscribe(this, [this] { Act(&RefineryMarkerData::onButtonClick); });
}

void RefineryMarkerWidget::HandleData(const RefineryMarkerData& data) {
    ShowItem(*_iconResource, data.iconKeyResource, data.countResource);
    ShowItem(*_iconProduct, data.iconKeyProduct, data.countProduct);

    const RefineryWidgetDesign& design = _design->RefineryWidget();
    // One flag drives the arrow, the resource's counter and its background. The product side keeps
    // its colours, as only the resource can be short.
    const bool enough = data.enoughResource;
    _arrowImage->SetColor(enough ? design.ColorArrowAvailable : design.ColorArrowLocked);
    _iconResource->CounterLabel().SetColor(enough ? design.ColorTextAvailable : design.ColorTextLocked);
    _iconResource->CounterImage().SetColor(enough ? design.ColorBackAvailable : design.ColorBackLocked);
    // The button is hidden, not greyed out, when the resource does not suffice.
    _button->Object().SetActive(enough);
}

void RefineryMarkerWidget::ShowItem(const IconWidget& icon, const std::string& iconKey, int count) const {
    icon.IconImage().SetSprite(_assets->ItemIcon(iconKey));
    icon.CounterLabel().SetText(std::to_string(count));
}

bool RefineryMarkerProvider::GetVisibility() const {
    // A refinery without a definition has no order to show. RefreshData dereferences the
    // definition, so it depends on this check.
    return IsHeroFocus(_refinery.Get()) && _refinery->Def();
}

void RefineryMarkerProvider::OnCreate() {
    // Supplies the definitions that IconKeyOf searches. The refinery is a bound field here, not
    // looked up as a subject.
    BuildUp(this);
    Data().onButtonClick = [this] { _refinery->TryOrderProduction(); };
}

void RefineryMarkerProvider::RefreshData(RefineryMarkerData& data) {
    const RefineryDef& def = *_refinery->Def();
    // Sets the position itself instead of calling the base refresh, so that the offset is applied.
    // The default offset puts the card 2 units above the object.
    data.WorldPosition = Object().Position() + _widgetPosition;
    data.iconKeyResource = IconKeyOf(def.ResourceId);
    data.countResource = def.ResourceCount;
    data.iconKeyProduct = IconKeyOf(def.ProductId);
    data.countProduct = def.ProductCount;
    data.enoughResource = _refinery->CheckEnoughResource();
}

std::string RefineryMarkerProvider::IconKeyOf(const std::string& itemId) const {
    // Find yields null for an unknown id, which is why the result is tested before its icon key is
    // read.
    const ItemDef* item = _definitions->ItemDefs.Find(&ItemDef::Id, itemId);
    return item ? item->IconKey : "";
}
