#pragma once

#include "units/skills/ActiveSkill.h"

class IResourceLoaderService;
struct RangeAttackDef;

namespace Game {
class Unit;
}

// Every unit's main attack. A melee one hits all but allies in the model's melee volume, a ranged
// one launches its projectile, and with no attack at all the cast does nothing.
class BasicAttack : public ActiveSkill, public Skill::IDamageCast {
public:
    static constexpr std::string_view ID = "BasicAttack";

    void Initialize(Qel::Unit& caster, const SkillDef& def) override;

    // That of the main attack, not of the skill's row.
    float Range() const override;
    bool ScaleCooldown() const override { return true; }

    float DamageValue() const override { return 0; }
    Damage::Types DamageType() const override;
    DamageOrigins DamageOrigin() const override { return DamageOrigins::UnitWeapon; }

    // The attack's damage plus the caster's attack power, doubled by a critical hit. A tower's grows
    // with its level.
    virtual Damage GetDamage(Game::Unit& caster) const;

    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("ResourceLoader", &BasicAttack::_resourceLoader)};
    }

protected:
    void OnCreate() override;
    void Cast() override;

    Game::Unit& Attacker() const;
    void PlayShotSound() const;

    std::shared_ptr<IResourceLoaderService> _resourceLoader;

private:
    void Strike(const Damage& damage);
    void Shoot(const RangeAttackDef& attack, const Damage& damage);
    void PlayMeleeAttackSound(bool somethingHit, bool enemyHit, bool anyAlive) const;
    // The lunge of an action that has one.
    void OnAddForce(float force);
};
