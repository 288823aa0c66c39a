/*
 * Keeps the tree's health and raises events when it is hit or dies. OnCreate() and Revive() fill
 * the health from the current level, TakeDamage() lowers it, and once the tree is dead further
 * damage is refused until Revive().
 */
#include "world/night/HolyTree.h"

#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/definitions/TowerDefenseDefs.h"
#include "engine/physics/Collider.h"
#include "units/hero/FocusUtils.h"
#include "world/night/TowerDefenseService.h"

namespace {

// The tree is created a frame before the service that knows the level.
constexpr float FallbackHealth = 1000;

} // namespace

float HolyTree::MaxHealth() const {
    const auto service = Resolve<TowerDefenseService>();
    const TDLevelDef* level = service ? service->CurrentLevelDef() : nullptr;
    return level ? static_cast<float>(level->TreeHealth) : FallbackHealth;
}

void HolyTree::Revive() {
    _isAlive = true;
    _currentHealth = MaxHealth();
}

Damage::Result HolyTree::TakeDamage(const Damage& damage) {
    Damage::Result result(damage);
    if (!_isAlive) {
        result.type = Damage::Result::Types::Undamageable;
        return result;
    }

    _currentHealth -= damage.value;
    // At this event the health may be below zero and the tree still counts as alive; both are
    // settled before the death event.
    TowerDefenseEvents::OnHolyTreeTakeDamage.Raise(*this);
    if (_currentHealth <= 0) {
        _isAlive = false;
        _currentHealth = 0;
        TowerDefenseEvents::OnHolyTreeDie.Raise(*this);
    }
    return result;
}

Collider* HolyTree::Collider() const {
    return _collider.Get();
}

float HolyTree::Radius() const {
    return _collider->Radius();
}

void HolyTree::OnCreate() {
    Revive();
    if (!_focusPoint)
        _focusPoint = &FocusUtils::CreateFocusPoint(Object());
}
