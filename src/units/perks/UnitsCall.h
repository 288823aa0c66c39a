#pragma once

#include "units/perks/Perk.h"
#include "units/stats/ValueBehaviors.h"

namespace Game::Perks {

// Calls an ally to the hero's side.
class UnitsCall final : public ActivePerk {
public:
    using ActivePerk::ActivePerk;

    static constexpr auto Fields(auto field) {
        using S = UnitsCall;
        return std::tuple{field("value", &S::_value),
                          field("valueBehavior", &S::_valueBehavior),
                          field("resourceType", &S::_resourceType),
                          field("level", &S::_level),
                          field("unitModel", &S::_unitModel),
                          field("soundId", &S::_soundId)};
    }

private:
    void Cast() override;
    Qel::Unit* CreateAlly() const;

    // The id of the ally's definition.
    std::string _unitModel;
    std::string _soundId;

    // Definitions may give these, but they have no effect: an ally stays at level 0.
    float _value = 0;
    ValueBehaviors _valueBehavior = ValueBehaviors::Abs;
    UnitResources _resourceType = UnitResources::Health;
    int _level = 0;
};

} // namespace Game::Perks
