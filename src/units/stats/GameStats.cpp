/*
 * Holds the formulas behind the unit's basic values. Some are read straight from the definition,
 * while others multiply an attribute's total by a factor from the attribute row. Those totals are
 * the ones stored by the attribute's last Cache, so attributes must be cached before whatever
 * depends on them.
 */
#include "units/stats/GameStats.h"

#include "core/sharedlogic/definitions/UnitDefs.h"

namespace Game {

float Unit::MoveSpeed::GetBasic() const {
    return Owner().Def().MoveSpeed;
}

float Unit::Acceleration::GetBasic() const {
    return Owner().Def().Acceleration;
}

float Unit::Deceleration::GetBasic() const {
    return Owner().Def().Deceleration;
}

float Unit::Attribute::GetBasic() const {
    return static_cast<float>(inherent) +
           static_cast<float>(Owner().Def().GetAttribute(type, Owner().Level()));
}

std::string Unit::Attribute::ToString() const {
    return std::string(NameOf(type));
}

float Unit::AttackPower::GetBasic() const {
    // With a strength total of 20 and a factor of 3, the basic attack power is 60.
    return _dependency.Total() * static_cast<float>(_factors.StrengthToApwr);
}

float Unit::Crit::GetBasic() const {
    return _dependency.Total() * _factors.StrengthToCrit;
}

float Unit::AttackSpeed::GetBasic() const {
    // Starts from 1, so zero agility gives the normal pace; 20 agility at 0.01 gives 1.2.
    return 1 + _dependency.Total() * _factors.AgilityToAspd;
}

float Unit::Evasion::GetBasic() const {
    return _dependency.Total() * _factors.AgilityToEvasion;
}

float Unit::Defence::GetBasic() const {
    return _dependency.Total() * _factors.VitalityToDefence;
}

float Unit::Health::OwnValue() const {
    const auto perVitality = static_cast<float>(_owner.AttributeDef().VitalityToHealth);
    // A basic 100 with 10 vitality at 5 each gives 150.
    return static_cast<float>(_owner.Def().HealthBasic) + _owner.vitality().Total() * perVitality;
}

float Unit::Health::OwnRegenRate() const {
    return _owner.Def().HealthRegenRate;
}

float Unit::Mana::OwnValue() const {
    return static_cast<float>(_owner.Def().SupplyBasic);
}

float Unit::Mana::OwnRegenRate() const {
    return _owner.Def().SupplyRegenRate;
}

} // namespace Game
