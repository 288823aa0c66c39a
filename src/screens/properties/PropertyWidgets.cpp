/*
 * Keeps the widgets for attribute points in step with the number left to spend. An attribute's
 * button is switched by its panel, while the counter listens to the experience module itself, for
 * as long as it is enabled.
 */
#include "screens/properties/PropertyWidgets.h"

#include "app/scene/HeroProvider.h"
#include "core/di/ContainerHolder.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/scene/SceneObject.h"
#include "rules/hero/ExpirienceModule.h"
#include "units/unit/GameUnit.h"

void AttributeWidget::DisplayPoints(bool available) {
    _interactable = available;
    _fakebtnImage->SetColor(available ? _fakebtnColorEnabled : _fakebtnColorDisabled);
}

void AttributeWidget::OnStart() {
    _btnAdd->OnClick.Subscribe(this, &AttributeWidget::OnClickAdd);
}

void AttributeWidget::OnClickAdd() {
    // The button still receives clicks when its image is greyed, so this flag is what holds them
    // back.
    if (_interactable)
        onClickAdd.Raise(*this);
}

void AttributePointsWidget::OnCreate() {
    BuildUp(this);
}

void AttributePointsWidget::OnEnable() {
    _expirienceModule->onAttributePointsChanged.Subscribe(this, &AttributePointsWidget::OnPointsChanged);
    const std::string& heroId = _heroProvider->Hero()->Id();
    // Changes made while the widget was disabled were not heard, so the current count is fetched
    // on each enabling.
    OnPointsChanged(heroId, _expirienceModule->GetAttributePoints(heroId));
}

void AttributePointsWidget::OnDisable() {
    _expirienceModule->onAttributePointsChanged.Unsubscribe(this, &AttributePointsWidget::OnPointsChanged);
}

void AttributePointsWidget::OnPointsChanged(const std::string&, int value) const {
    _hintRect->SetActive(value > 0);
    _bgImage->SetColor(value > 0 ? _bgColorEnabled : _bgColorDisabled);
    _counterField->SetText(std::to_string(value));
}
