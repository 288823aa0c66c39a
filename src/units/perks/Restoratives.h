#pragma once

#include "units/perks/Perk.h"
#include "units/stats/ValueBehaviors.h"

namespace Game::Perks {

// Gives back some of a resource, and cannot be used at full health. A `Pct` value is a share of the maximum.
class Restorative : public ActivePerk {
public:
    using ActivePerk::ActivePerk;

    UseFeedbacks CheckUse() const final;

    static constexpr auto Fields(auto field) {
        using S = Restorative;
        return std::tuple{field("value", &S::_value), field("valueBehavior", &S::_valueBehavior),
                          field("resourceType", &S::_resourceType), field("soundId", &S::_soundId)};
    }

protected:
    virtual void Restore(Qel::Unit::Resource& resource) = 0;

    float _value = 0;
    ValueBehaviors _valueBehavior = ValueBehaviors::Abs;

private:
    void Cast() final;

    UnitResources _resourceType = UnitResources::Health;
    std::string _soundId;
};

// Spreads its value over some seconds.
class Food final : public Restorative {
public:
    using Restorative::Restorative;

    static constexpr auto Fields(auto field) {
        return std::tuple_cat(Restorative::Fields(field), std::tuple{field("duration", &Food::_duration)});
    }

private:
    void Restore(Qel::Unit::Resource& resource) override;

    int _duration = 0;
};

class RestoreInstant final : public Restorative {
public:
    using Restorative::Restorative;

private:
    void Restore(Qel::Unit::Resource& resource) override;
};

} // namespace Game::Perks
