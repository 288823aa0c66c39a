/*
 * Wraps one attack row so that a unit can hold it and ask for its damage, type and id. Whether it
 * is melee or ranged follows from the row's own class, with no flag stored.
 */
#pragma once

#include "core/sharedlogic/definitions/AttackDefs.h"
#include "units/damage/Damage.h"
#include "units/unit/Unit.h"

#include <string>
#include <string_view>

// A row of the melee or the ranged attack table that a unit can fight with.
class Qel::Unit::Attack {
public:
    enum class UseFeedback {
        // Success is 0 and the refusals count up from 1, so OutOfAmmo is 6.
        UnidentifiedError = -1,
        Success,
        NoSkill,
        SelfTarget,
        WrongTarget,
        OutOfRange,
        OutOfArc,
        OutOfAmmo
    };

    static constexpr std::string_view DefaultMeleeId = "DEFAULT_MELEE";
    static constexpr std::string_view DefaultRangeId = "DEFAULT_RANGE";

    // Only the row's address is kept, so the row must outlive the attack.
    explicit Attack(const AttackDef& def) : _def(&def) {}

    const AttackDef& Def() const { return *_def; }
    float DamageValue() const { return static_cast<float>(_def->DamageValue); }
    Damage::Types DamageType() const { return _def->DamageType; }
    bool IsMelee() const { return dynamic_cast<const MeleeAttackDef*>(_def) != nullptr; }
    bool IsRange() const { return dynamic_cast<const RangeAttackDef*>(_def) != nullptr; }
    const std::string& ToString() const { return _def->Id; }

private:
    const AttackDef* _def;
};
