#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

class Definitions;
class ExpirienceModule;
class SpecialEffect;
namespace Game {
class Unit;
}
namespace Qel {
class Unit;
}

// Turns the hero's kills into experience, and keeps the hero unit at the level and the attributes
// that the profile holds.
class ExpirienceManager final : public Component {
public:
    // With the amount and the object that it came from, if any. The profile already holds the gain.
    Event<int, SceneObject*> onHeroGainsExp;

    void GainExpirience(int amount, SceneObject* source);
    void ApplyAttributes(Game::Unit& hero) const;
    void ApplyLevel(Game::Unit& hero) const;

    static constexpr auto Fields(auto field) {
        using S = ExpirienceManager;
        return std::tuple{field("LevelUpEffect", &S::_levelUpEffect),
                          field("LevelUpSound", &S::_levelUpSound)};
    }

    static constexpr auto Dependencies(auto field) {
        using S = ExpirienceManager;
        return std::tuple{field("ExpirienceModule", &S::_expirienceModule),
                          field("Definitions", &S::_definitions)};
    }

private:
    void OnCreate() override;
    void OnStart() override;
    Routine HeroSetupRoutine();

    void OnUnitKilled(Qel::Unit& victim, Component* source);
    void OnLevelChanged(const std::string& unitId, int level);
    void OnLevelUp(const std::string& unitId, int level);

    std::shared_ptr<ExpirienceModule> _expirienceModule;
    std::shared_ptr<Definitions> _definitions;
    Ref<SpecialEffect> _levelUpEffect;
    std::string _levelUpSound;
};
