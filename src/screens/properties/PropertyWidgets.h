/*
 * Holds the widgets that the property panels write to, and a separate counter of free attribute
 * points. A property widget is passive: its panel sets the label's text and colour and keeps the
 * last total in the widget, so as to skip needless rewriting. An attribute widget also reports
 * clicks to its panel, which does the spending.
 */
#pragma once

#include "base/Event.h"
#include "engine/maths/Color.h"
#include "engine/scene/Component.h"

#include <limits>

class Button;
class ExpirienceModule;
class IHeroProvider;
class Image;
class Label;

// Where a panel writes one of the hero's numbers.
class PropertyWidget : public Component {
public:
    // The total that was written last.
    float valueCached = std::numeric_limits<float>::lowest();

    // The label is dereferenced unchecked, so it must be assigned in the scene before a panel
    // first writes.
    Label& ValueField() const { return *_valueField; }

    static constexpr auto Fields(auto field) {
        return std::tuple{field("valueField", &PropertyWidget::_valueField)};
    }

private:
    Ref<Label> _valueField;
};

// Adds nothing to the base, but gives the figures without a button a type that can be registered.
class ParameterWidget final : public PropertyWidget {};

// An attribute, with the button that spends a point on it.
class AttributeWidget final : public PropertyWidget {
public:
    // Only while there are points to spend.
    Event<AttributeWidget&> onClickAdd;

    // Sets the button's colour and whether its clicks are passed on, so that the two agree.
    void DisplayPoints(bool available);

    static constexpr auto Fields(auto field) {
        using S = AttributeWidget;
        // This Fields hides the one in the base, so the base's list is joined in; without it the
        // value label would not be listed.
        return std::tuple_cat(PropertyWidget::Fields(field),
                              std::tuple{field("fakebtnImage", &S::_fakebtnImage),
                                         field("fakebtnColorEnabled", &S::_fakebtnColorEnabled),
                                         field("fakebtnColorDisabled", &S::_fakebtnColorDisabled),
                                         field("btnAdd", &S::_btnAdd)});
    }

private:
    void OnStart() override;
    void OnClickAdd();

    // Only its colour changes; the clicks come from the button below.
    Ref<Image> _fakebtnImage;
    Color _fakebtnColorEnabled = Color::Yellow;
    Color _fakebtnColorDisabled{0.5f, 0.5f, 0.5f, 1};
    Ref<Button> _btnAdd;
    // False at first, so clicks are dropped until a panel reports points.
    bool _interactable = false;
};

// Counts the hero's unspent attribute points.
class AttributePointsWidget final : public Component {
public:
    static constexpr auto Fields(auto field) {
        using S = AttributePointsWidget;
        return std::tuple{field("counterField", &S::_counterField), field("hintRect", &S::_hintRect),
                          field("bgImage", &S::_bgImage), field("bgColorEnabled", &S::_bgColorEnabled),
                          field("bgColorDisabled", &S::_bgColorDisabled)};
    }
    static constexpr auto Dependencies(auto field) {
        using S = AttributePointsWidget;
        return std::tuple{field("HeroProvider", &S::_heroProvider),
                          field("ExpirienceModule", &S::_expirienceModule)};
    }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    // Runs on each change and once on enabling. Zero points hide the hint and give the background
    // its disabled colour, but the counter still shows 0.
    void OnPointsChanged(const std::string& heroId, int value) const;

    Ref<Label> _counterField;
    // Shown while there are any.
    Ref<SceneObject> _hintRect;
    Ref<Image> _bgImage;
    Color _bgColorEnabled = Color::Yellow;
    Color _bgColorDisabled{0.5f, 0.5f, 0.5f, 1};

    Ref<IHeroProvider> _heroProvider;
    std::shared_ptr<ExpirienceModule> _expirienceModule;
};
