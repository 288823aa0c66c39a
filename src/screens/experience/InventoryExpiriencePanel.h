/*
 * Declares a panel that mirrors the experience module on a bar and holds no experience of its own.
 * The bar comes from the serialized fields and the rest from the container, so the dependencies
 * can be used only after BuildUp has run in OnEnable.
 */
#pragma once

#include "engine/scene/Component.h"

class ExpirienceBar;
class ExpirienceModule;
class IHeroProvider;

namespace Game::UI::Inventory {

// Shows the hero's level and experience as they are, without animation.
class ExpiriencePanel final : public Component {
public:
    static constexpr auto Fields(auto field) { return std::tuple{field("bar", &ExpiriencePanel::_bar)}; }
    static constexpr auto Dependencies(auto field) {
        using S = ExpiriencePanel;
        return std::tuple{field("HeroProvider", &S::_heroProvider),
                          field("ExpirienceModule", &S::_expirienceModule)};
    }

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnLevelChanged(const std::string& heroId, int level);
    void OnExpirienceChanged(const std::string& heroId, int exp) const;
    bool IsAtCap() const;

    Ref<ExpirienceBar> _bar;
    Ref<IHeroProvider> _heroProvider;
    std::shared_ptr<ExpirienceModule> _expirienceModule;
    // Set by OnLevelChanged and read by both the cap test and the experience handler, which is not
    // given a level.
    int _lastLevel = 0;
};

} // namespace Game::UI::Inventory
