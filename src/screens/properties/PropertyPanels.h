#pragma once

#include "core/sharedlogic/definitions/DefEnums.h"
#include "screens/properties/PropertyWidgets.h"
#include "units/stats/ValueBehaviors.h"
#include "units/unit/GameUnit.h"

#include <vector>

class DesignContainer;

// Watches some of the hero's properties, and rewrites a widget whenever its total changes, in a colour
// that tells whether modifiers have raised or lowered it.
class PropertyPanel : public Component {
public:
    virtual void Setup(Game::Unit& hero);
    void UpdateDisplay() const;

    // "12.5%" for a fraction, and otherwise a whole number.
    static std::string FormatTotal(float total, ValueBehaviors behavior);

    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("Design", &PropertyPanel::_design)};
    }

protected:
    using Property = Qel::Unit::Property;

    void OnCreate() override;

    virtual std::vector<const Property*> GetObservedProperties(const Game::Unit& unit) const = 0;
    // Null for a property that is not shown.
    virtual PropertyWidget* GetWidget(const Property& property) const = 0;

    // The properties are the hero's, and end with him.
    Ref<Game::Unit> _hero;

private:
    void OnFrame() override { UpdateDisplay(); }
    void DecorateWidget(const PropertyWidget& widget, const Property& property) const;

    std::shared_ptr<DesignContainer> _design;
    std::vector<const Property*> _properties;
};

// What the hero's attributes and gear come to in a fight.
class ParametersPanel final : public PropertyPanel {
public:
    static constexpr auto Fields(auto field) {
        using S = ParametersPanel;
        return std::tuple{field("defenceWidget", &S::_defenceWidget), field("critWidget", &S::_critWidget),
                          field("meleePowerWidget", &S::_meleePowerWidget),
                          field("attackSpeedWidget", &S::_attackSpeedWidget),
                          field("evasionWidget", &S::_evasionWidget)};
    }

private:
    std::vector<const Property*> GetObservedProperties(const Game::Unit& unit) const override;
    PropertyWidget* GetWidget(const Property& property) const override;

    Ref<ParameterWidget> _defenceWidget;
    Ref<ParameterWidget> _critWidget;
    Ref<ParameterWidget> _meleePowerWidget;
    Ref<ParameterWidget> _attackSpeedWidget;
    Ref<ParameterWidget> _evasionWidget;
};

// The hero's attributes, on which the player spends points.
class AttributesPanel final : public PropertyPanel {
public:
    struct Entry {
        UnitAttributes Attribute{};
        Ref<AttributeWidget> Widget;

        static constexpr auto Fields(auto field) {
            return std::tuple{field("attribute", &Entry::Attribute), field("widget", &Entry::Widget)};
        }
    };

    void Setup(Game::Unit& hero) override;

    static constexpr auto Fields(auto field) {
        return std::tuple{field("entries", &AttributesPanel::_entries)};
    }
    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("ExpirienceModule", &AttributesPanel::_expirienceModule)};
    }

private:
    void OnCreate() override;
    void OnStart() override;

    std::vector<const Property*> GetObservedProperties(const Game::Unit& unit) const override;
    PropertyWidget* GetWidget(const Property& property) const override;
    void OnAttributePointsChanged(const std::string& heroId, int value) const;

    std::vector<Entry> _entries;
    std::shared_ptr<ExpirienceModule> _expirienceModule;
};

// Connects both panels to the hero.
class PropertiesView final : public Component {
public:
    static constexpr auto Fields(auto field) {
        using S = PropertiesView;
        return std::tuple{field("attributesPanel", &S::_attributesPanel),
                          field("parametersPanel", &S::_parametersPanel)};
    }
    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("HeroProvider", &PropertiesView::_heroProvider)};
    }

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<AttributesPanel> _attributesPanel;
    Ref<ParametersPanel> _parametersPanel;
    Ref<IHeroProvider> _heroProvider;
};
