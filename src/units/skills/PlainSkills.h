/*
 * Defines three concrete skills that take their whole cast from ActiveSkill and leave Cast empty,
 * so a use can pay, animate and cool down without striking anything. Two of them also answer
 * IDamageCast from their public fields, the form in which Skill::GetDamageValues can weigh them
 * against an attack. Their Fields functions pair key names with the members that can be set by
 * key.
 */
#pragma once

#include "units/skills/ActiveSkill.h"
#include "units/stats/ValueBehaviors.h"

class SpecialEffect;

// Skills that go through a cast (cost, animation, cooldown) and have no effect beyond it.

// A villager at work.
class WorkSkill final : public ActiveSkill {};

// Holds the parameters of a special blow.
class MeleeDamage final : public ActiveSkill, public Skill::IDamageCast {
public:
    float DamageValue() const override { return damage; }
    Damage::Types DamageType() const override { return damageType; }
    DamageOrigins DamageOrigin() const override { return damageOrigin; }

    float damage = 0;
    Damage::Types damageType = Damage::Types::Physical;
    ValueBehaviors damageBehaviour = ValueBehaviors::Abs;
    // Under this default GetDamageValues takes the attack's value and leaves damage unread; damage
    // counts only with Pure or Added.
    DamageOrigins damageOrigin = DamageOrigins::UnitWeapon;
    bool splashDamage = false;
    int splashMaxTargetCount = 0;
    float splashRadius = 0;
    // Has no key in Fields, so it stays empty unless other code sets it.
    Ref<SpecialEffect> hitEffectTemplate;

    static constexpr auto Fields(auto field) {
        using S = MeleeDamage;
        // The key strings stand apart from the member names: renaming a member leaves its key as
        // it was, and a new member has no key until it is listed here.
        return std::tuple{field("damage", &S::damage),
                          field("damageType", &S::damageType),
                          field("damageBehaviour", &S::damageBehaviour),
                          field("damageOrigin", &S::damageOrigin),
                          field("splashDamage", &S::splashDamage),
                          field("splashMaxTargetCount", &S::splashMaxTargetCount),
                          field("splashRadius", &S::splashRadius)};
    }
};

// Holds the parameters of a special shot.
class ProjectileCast final : public ActiveSkill, public Skill::IDamageCast {
public:
    float DamageValue() const override { return damage; }
    Damage::Types DamageType() const override { return damageType; }
    DamageOrigins DamageOrigin() const override { return damageOrigin; }

    std::string projectilePrefabName;
    float damage = 0;
    Damage::Types damageType = Damage::Types::Physical;
    DamageOrigins damageOrigin = DamageOrigins::UnitWeapon;
    // Neither owned nor set by this class, and without a key in Fields.
    const Qel::Unit::Attack* attack = nullptr;
    // From here on the values match the flight settings that BasicAttack reads from a
    // RangeAttackDef, with defaults of their own.
    bool collides = true;
    float precisionBuffer = 1;
    float projectileSpeed = 10;
    float projectileArc = 0;
    bool explodes = false;
    float explosionRadius = 2;

    static constexpr auto Fields(auto field) {
        using S = ProjectileCast;
        return std::tuple{field("projectilePrefabName", &S::projectilePrefabName),
                          field("damage", &S::damage),
                          field("damageType", &S::damageType),
                          field("damageOrigin", &S::damageOrigin),
                          field("collides", &S::collides),
                          field("precisionBuffer", &S::precisionBuffer),
                          field("projectileSpeed", &S::projectileSpeed),
                          field("projectileArc", &S::projectileArc),
                          field("explodes", &S::explodes),
                          field("explosionRadius", &S::explosionRadius)};
    }
};
