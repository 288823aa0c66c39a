/*
 * Shows the hero's attributes and fighting figures and lets the player spend attribute points.
 * PropertiesView hands the hero to both panels; Setup collects the properties to watch, and from
 * then on each frame compares their totals with those last written. The base panel does the
 * comparing and the formatting, while the derived panels choose the properties and match them to
 * widgets. Clicks go out as commands, and a new total is picked up by the next comparison.
 */
#include "screens/properties/PropertyPanels.h"

#include "app/resources/DesignContainer.h"
#include "app/scene/HeroProvider.h"
#include "backbone/commands/SharedLogicCommand.h"
#include "base/Format.h"
#include "base/Rounding.h"
#include "core/di/ContainerHolder.h"
#include "engine/canvas/graphics/Label.h"
#include "rules/hero/ExpirienceModule.h"
#include "units/stats/GameStats.h"

#include <algorithm>

void PropertyPanel::Setup(Game::Unit& hero) {
    _hero = &hero;
    _properties = GetObservedProperties(hero);
    UpdateDisplay();
}

void PropertyPanel::UpdateDisplay() const {
    // The list holds plain pointers into the hero, so it may be read only while he exists. Before
    // Setup this also makes the frame update do nothing.
    if (!_hero)
        return;
    for (const Property* property : _properties) {
        PropertyWidget* widget = GetWidget(*property);
        // An exact comparison is enough, as the cache is a copy of an earlier total. It starts at
        // the lowest float, so an ordinary first total is always written.
        if (!widget || widget->valueCached == property->Total())
            continue;
        widget->valueCached = property->Total();
        DecorateWidget(*widget, *property);
    }
}

std::string PropertyPanel::FormatTotal(float total, ValueBehaviors behavior) {
    const std::string sign = total < 0 ? "-" : "";
    const float magnitude = std::abs(total);
    if (behavior == ValueBehaviors::Abs)
        return sign + std::to_string(RoundToInt(magnitude));
    // Rounding happens on whole tenths, before the division: 0.1254 becomes 125.4, then 125, then
    // 12.5 for the percent text.
    const int tenthsOfPercent = RoundToInt(magnitude * 100 * 10);
    return sign + FormatNumber(tenthsOfPercent / 10.0, Property::FloatFormat) + "%";
}

void PropertyPanel::OnCreate() {
    BuildUp(this);
}

void PropertyPanel::DecorateWidget(const PropertyWidget& widget, const Property& property) const {
    const TextColorDesign& colors = _design->TextColors();
    const float change = property.Modified();
    widget.ValueField().SetColor(change > 0 ? colors.Good : change < 0 ? colors.Bad : colors.Generic);
    widget.ValueField().SetText(FormatTotal(property.Total(), property.Behavior()));
}

auto ParametersPanel::GetObservedProperties(const Game::Unit& unit) const -> std::vector<const Property*> {
    return {&unit.defence(), &unit.attackPower(), &unit.crit(), &unit.attackSpeed(), &unit.evasion()};
}

PropertyWidget* ParametersPanel::GetWidget(const Property& property) const {
    // The list carries only base pointers, so the property's dynamic type decides which widget it
    // belongs to.
    if (dynamic_cast<const Game::Unit::AttackSpeed*>(&property))
        return _attackSpeedWidget.Get();
    if (dynamic_cast<const Game::Unit::Evasion*>(&property))
        return _evasionWidget.Get();
    if (dynamic_cast<const Game::Unit::AttackPower*>(&property))
        return _meleePowerWidget.Get();
    if (dynamic_cast<const Game::Unit::Crit*>(&property))
        return _critWidget.Get();
    if (dynamic_cast<const Game::Unit::Defence*>(&property))
        return _defenceWidget.Get();
    return nullptr;
}

void AttributesPanel::Setup(Game::Unit& hero) {
    // The base comes first because it stores the hero, whose id the click handlers need.
    PropertyPanel::Setup(hero);
    _expirienceModule->onAttributePointsChanged.Subscribe(this, &AttributesPanel::OnAttributePointsChanged);
    // The event reports later changes only, so the present count is passed in by hand; otherwise
    // the buttons would stay disabled until the count next changed.
    OnAttributePointsChanged(hero.Id(), _expirienceModule->GetAttributePoints(hero.Id()));
}

void AttributesPanel::OnCreate() {
    // This class's own dependency list leaves out the design, which the base call supplies. Both
    // calls are needed.
    PropertyPanel::OnCreate();
    BuildUp(this);
}

void AttributesPanel::OnStart() {
    for (const Entry& entry : _entries) {
        entry.Widget->onClickAdd.Subscribe(this, [this, attribute = entry.Attribute](AttributeWidget&) {
            // The hero is read at the time of the click. The widget raises no click until Setup
            // has told it of available points, so he is set by then.
            SharedLogicCommand::ExpirienceModule::SpendAttributePoints(_hero->Id(), attribute, 1);
        });
    }
}

auto AttributesPanel::GetObservedProperties(const Game::Unit& unit) const -> std::vector<const Property*> {
    return {&unit.vitality(), &unit.strength(), &unit.agility()};
}

PropertyWidget* AttributesPanel::GetWidget(const Property& property) const {
    const auto* attribute = dynamic_cast<const Game::Unit::Attribute*>(&property);
    if (!attribute)
        return nullptr;
    const auto entry = std::ranges::find(_entries, attribute->type, &Entry::Attribute);
    // An attribute without an entry gives null, and UpdateDisplay passes over it.
    return entry != _entries.end() ? entry->Widget.Get() : nullptr;
}

void AttributesPanel::OnAttributePointsChanged(const std::string&, int value) const {
    for (const Entry& entry : _entries)
        entry.Widget->DisplayPoints(value > 0);
}

void PropertiesView::OnCreate() {
    BuildUp(this);
}

void PropertiesView::OnStart() {
    // Setup uses what each panel receives in its own OnCreate, so both panels must have been
    // created before this runs.
    _attributesPanel->Setup(*_heroProvider->Hero());
    _parametersPanel->Setup(*_heroProvider->Hero());
}
