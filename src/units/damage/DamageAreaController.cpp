/*
 * Finds what a swing can hit by asking the physics for the colliders in a sphere and looking up
 * from each to its IDamageable.
 */
#include "units/damage/DamageAreaController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "units/damage/IDamageable.h"

#include <algorithm>

std::vector<Ref<IDamageable>> DamageAreaController::Damageables() const {
    std::vector<Ref<IDamageable>> damageables;
    for (const Collider* collider : Physics::OverlapSphere(Object().Position() + _offset, _attackRadius)) {
        const Ref<IDamageable> damageable = collider->Object().GetComponentInParent<IDamageable>();
        // A body with several colliders turns up once for each of them, and would otherwise be
        // listed, and hit, several times.
        if (damageable && std::ranges::find(damageables, damageable) == damageables.end())
            damageables.push_back(damageable);
    }
    return damageables;
}
