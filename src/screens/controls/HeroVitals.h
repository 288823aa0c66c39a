#pragma once

#include "engine/scene/Component.h"

class GUIBar;
class ILocalization;
class Label;

namespace Game {
class Unit;
}

// Follows the hero's health while it is enabled. If there is no hero at that moment it shows nothing.
class HeroHealthView : public Component {
protected:
    // `isChange` is false for the first showing.
    virtual void Display(const Game::Unit& hero, bool isChange) = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Game::Unit> _hero;
};

// The hero's health as a bar.
class HeroResourcePanel final : public HeroHealthView {
public:
    static constexpr auto Fields(auto field) {
        using S = HeroResourcePanel;
        return std::tuple{field("bar", &S::_bar),
                          field("minDeltaAnimatedNormilized", &S::_minDeltaAnimatedNormilized)};
    }

private:
    void Display(const Game::Unit& hero, bool isChange) override;

    Ref<GUIBar> _bar;
    // A fill below this is shown without delay.
    float _minDeltaAnimatedNormilized = 0.1f;
};

// The hero's health as "current / maximum".
class HeroHpLabel final : public HeroHealthView {
public:
    static constexpr auto Fields(auto field) { return std::tuple{field("_label", &HeroHpLabel::_label)}; }

    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("_Localization", &HeroHpLabel::_localization)};
    }

private:
    void OnCreate() override;
    void Display(const Game::Unit& hero, bool isChange) override;

    Ref<ILocalization> _localization;
    Ref<Label> _label;
};
