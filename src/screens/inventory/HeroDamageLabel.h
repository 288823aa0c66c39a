/*
 * Declares a label that is refreshed every frame while it is active, so it needs no events from
 * stats or equipment.
 */
#pragma once

#include "engine/scene/Component.h"

class IHeroProvider;
class ILocalization;
class Label;

// Shows what a blow of the hero's does.
class HeroDamageLabel : public Component {
public:
    void UpdateLabel() const;

    static constexpr auto Fields(auto field) { return std::tuple{field("_label", &HeroDamageLabel::_label)}; }
    static constexpr auto Dependencies(auto field) {
        using S = HeroDamageLabel;
        return std::tuple{field("_Localization", &S::_localization),
                          field("HeroProvider", &S::_heroProvider)};
    }

private:
    // Fetches the dependencies; until the provider is there, UpdateLabel does nothing.
    void OnEnable() override;
    void OnFrame() override { UpdateLabel(); }

    Ref<Label> _label;
    Ref<ILocalization> _localization;
    Ref<IHeroProvider> _heroProvider;
};
