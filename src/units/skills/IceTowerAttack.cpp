/*
 * Replaces the blow or projectile of BasicAttack with one sweep of a sphere around the tower's
 * projectile origin. The inherited GetDamage runs once before the sweep, so a critical roll counts
 * for all victims alike. Units that are not enemies are passed over, and the shot sounds even if
 * nobody was in range.
 */
#include "units/skills/IceTowerAttack.h"

#include "app/resources/ResourceLoaderService.h"
#include "base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "units/damage/Team.h"
#include "units/effects/UnitAffectedVisualEffect.h"
#include "units/model/UnitModelController.h"
#include "units/unit/GameUnit.h"

namespace {

constexpr std::string_view FreezeEffectPath = "Prefabs/IceTowerEffect";

} // namespace

void IceTowerAttack::Cast() {
    Game::Unit& tower = Attacker();
    if (!tower.MainAttack())
        return;

    const Damage damage = GetDamage(tower);
    const glm::vec3 origin = tower.Model().GetPosition(UnitKeyPoints::ProjectileOrigin);
    const std::vector<Collider*> found = Physics::OverlapSphere(origin, Range());
    // The colliders are held as Refs because a hit may destroy an object that comes later in the
    // list.
    for (const Ref<Collider>& collider : std::vector<Ref<Collider>>(found.begin(), found.end())) {
        Game::Unit* unit = collider ? collider->Object().GetComponent<Game::Unit>() : nullptr;
        if (!unit || !Team::IsEnemyWith(tower.Team(), unit->Team()))
            continue;
        unit->TakeDamage(damage);
        SpawnFreezeEffect(*unit);
    }
    PlayShotSound();
}

void IceTowerAttack::SpawnFreezeEffect(Qel::Unit& unit) const {
    if (const auto* effect = _resourceLoader->LoadResource<IceTowerFreezeEffect>(FreezeEffectPath))
        effect->SpawnOn(unit);
    else
        Log::Error("There is no freeze effect at '{}'", FreezeEffectPath);
}
