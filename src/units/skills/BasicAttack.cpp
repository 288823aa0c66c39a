/*
 * Turns the cast of a unit's main attack into damage, by a blow or by a projectile. Cast computes
 * the damage once through GetDamage, so one critical roll holds for all victims of a swing. The
 * type of the attack's definition then decides: a RangeAttackDef goes to Shoot, anything else to
 * Strike. The cast's course and cooldown come from ActiveSkill, while range and damage type are
 * read from the attack the caster has at that moment.
 */
#include "units/skills/BasicAttack.h"

#include "app/resources/ResourceLoaderService.h"
#include "app/resources/ResourcePath.h"
#include "base/Log.h"
#include "base/Rounding.h"
#include "core/di/ContainerHolder.h"
#include "engine/physics/Rigidbody.h"
#include "units/damage/DamageAreaController.h"
#include "units/damage/Team.h"
#include "units/effects/Projectile.h"
#include "units/model/UnitModelController.h"
#include "units/model/WeaponModelController.h"
#include "units/unit/Attack.h"
#include "units/unit/GameUnit.h"
#include "utils/maths/RandomUtils.h"

#include <cmath>

namespace {

constexpr float CriticalFactor = 2;

// Grows with the logarithm of the level, and then by a fifth for each level.
float TowerDamage(float value, int level) {
    // A value of 10 at level 3 gives 10 * ln 4 = 13.86, rounded to 14, plus 3 * 14 / 5 = 8.4,
    // rounded to 8: 22 in all. At level 0 the logarithm is 0, and so is the damage.
    const auto rank = static_cast<float>(level);
    const float scaled = RoundHalfEven(value * std::log(rank + 1));
    return scaled + RoundHalfEven(rank * scaled / 5);
}

Projectile::Flight FlightOf(const RangeAttackDef& attack) {
    return {.collides = attack.Collides,
            .precisionRadius = attack.PrecisionBuffer,
            .speed = attack.ProjectileSpeed,
            .arc = attack.ProjectileArc,
            .explodes = attack.Explodes,
            .explosionRadius = attack.ExplosionRadius};
}

} // namespace

void BasicAttack::OnCreate() {
    BuildUp(this);
}

void BasicAttack::Initialize(Qel::Unit& caster, const SkillDef& def) {
    ActiveSkill::Initialize(caster, def);
    caster.Model().onAddForce.Subscribe(this, &BasicAttack::OnAddForce);
}

float BasicAttack::Range() const {
    const Qel::Unit::Attack* attack = Caster().MainAttack();
    return attack ? attack->Def().Range : 0;
}

Damage::Types BasicAttack::DamageType() const {
    const Qel::Unit::Attack* attack = Caster().MainAttack();
    return attack ? attack->DamageType() : Damage::Types::Physical;
}

Damage BasicAttack::GetDamage(Game::Unit& caster) const {
    const Qel::Unit::Attack* attack = caster.MainAttack();
    Damage damage = CreateDamage(*this, caster, attack);
    // The order counts: attack power is added before the doubling, and a tower's scaling comes
    // last. An attack of 10 with a power of 5 is 15, or 30 when critical; a tower of level 1 makes
    // 25 of that 30.
    damage.value += caster.attackPower().Total();

    damage.isCritical = DunmarLib::RandomUtils::Bool(caster.crit().Total());
    if (damage.isCritical)
        damage.value *= CriticalFactor;
    if (caster.Team() && caster.Team()->GetTeamType() == Team::TeamTypes::Towers)
        damage.value = TowerDamage(damage.value, caster.Level());

    damage.point = caster.Position();
    damage.pushPower = attack ? attack->Def().PushPower : 0;
    return damage;
}

// Throws std::bad_cast if the caster is not a Game::Unit.
Game::Unit& BasicAttack::Attacker() const {
    return dynamic_cast<Game::Unit&>(Caster());
}

void BasicAttack::Cast() {
    const Qel::Unit::Attack* attack = Caster().MainAttack();
    if (!attack)
        return;

    const Damage damage = GetDamage(Attacker());
    if (const auto* ranged = dynamic_cast<const RangeAttackDef*>(&attack->Def()))
        Shoot(*ranged, damage);
    else
        Strike(damage);
}

void BasicAttack::Strike(const Damage& damage) {
    Game::Unit& attacker = Attacker();
    const DamageAreaController* area = attacker.Model().DamageAreaController();
    if (!area) {
        Log::Error("The model of '{}' has no melee volume", attacker.Id());
        return;
    }

    bool somethingHit = false;
    bool enemyHit = false;
    bool anyAlive = false;
    for (const Ref<IDamageable>& victim : area->Damageables()) {
        if (!victim || IsAlly(*victim))
            continue;

        // What the victim is and whether it lives are read before the hit, which may change both.
        const bool isUnit = static_cast<bool>(victim.As<Game::Unit>());
        anyAlive |= victim->IsAlive();
        const Damage::Result result = victim->TakeDamage(damage);
        const bool wounded = result.type == Damage::Result::Types::Success && result.damage.value > 0;
        somethingHit |= wounded;
        enemyHit |= wounded && isUnit;
    }

    // Each event is raised at most once a swing, however many were wounded. Wounding only things
    // that are not units raises the first and not the second.
    if (somethingHit)
        Game::Unit::Events::onMeleeAttackSucceeded.Raise(attacker);
    if (enemyHit)
        Game::Unit::Events::onEnemyHitted.Raise(attacker);
    PlayMeleeAttackSound(somethingHit, enemyHit, anyAlive);
}

void BasicAttack::Shoot(const RangeAttackDef& attack, const Damage& damage) {
    const std::string path = ResourcePath::Projectiles::GetTemplatePath(attack.ProjectilePrefabName);
    const Projectile* projectile = _resourceLoader->LoadResource<Projectile>(path);
    if (!projectile) {
        Log::Error("The attack '{}' has no projectile at '{}'", attack.Id, path);
        return;
    }

    Qel::Unit& caster = Caster();
    const glm::vec3 origin = caster.Model().GetPosition(UnitKeyPoints::ProjectileOrigin);
    // With no target the shot is aimed at a point straight ahead of its origin, so an attack with
    // a range of 12 sends it 12 units forward.
    if (ISkillTarget* target = Target())
        Projectile::Create(caster, *projectile, origin, *target, damage, FlightOf(attack));
    else
        Projectile::Create(caster, *projectile, origin, origin + caster.Object().Forward() * attack.Range,
                           damage, FlightOf(attack));
    PlayShotSound();
}

void BasicAttack::PlayShotSound() const {
    Audio::PlayAt(Caster().Model().AttackMissDefaultSound(), Caster().Position());
}

// A swing that touches something but wounds nothing still counts as a miss.
void BasicAttack::PlayMeleeAttackSound(bool somethingHit, bool enemyHit, bool anyAlive) const {
    const UnitModelController& model = Caster().Model();
    const WeaponModelController* weapon = model.WeaponModel();
    const bool byWeapon = weapon && weapon->overrideAttackSound;

    // A tree or a rock that is struck makes its own sound.
    if (enemyHit && anyAlive)
        Audio::PlayAt(byWeapon ? weapon->attackHitSound : model.AttackHitDefaultSound(), Caster().Position());
    else if (!somethingHit)
        Audio::PlayAt(byWeapon ? weapon->attackMissSound : model.AttackMissDefaultSound(),
                      Caster().Position());
}

void BasicAttack::OnAddForce(float force) {
    const Qel::Unit& caster = Caster();
    if (force <= 0 || !caster.Rigidbody())
        return;

    // Stays the direction of the push when the target is dead or absent.
    glm::vec3 direction = caster.Object().Forward();
    if (const ISkillTarget* target = Target(); target && target->IsAlive()) {
        const glm::vec3 offset = target->Transform().Position() - caster.Position();
        // Height is dropped so that the push stays level: an offset of (3, 2, 4) becomes (0.6, 0,
        // 0.8), and a force of 10 then pushes by (6, 0, 8).
        direction = Normalized(glm::vec3(offset.x, 0, offset.z));
    }
    caster.Rigidbody()->AddForce(direction * force);
}
