/*
 * Keeps one pointer over the unit of its group that is closest to the Holy Tree. Units are added
 * from outside; the choice is made anew on each death and, while the group is not empty, once per
 * update period.
 */
#include "screens/markers/kinds/UnitsGroupMarkerProvider.h"

#include "core/di/ContainerHolder.h"
#include "engine/scene/Time.h"
#include "units/unit/Unit.h"
#include "world/night/HolyTree.h"
#include "world/night/TowerDefenseContainer.h"

void UnitsGroupMarkerProvider::AddUnit(Qel::Unit* unit) {
    if (unit && unit->IsAlive())
        _unitsGroup.emplace_back(unit);
}

void UnitsGroupMarkerProvider::MoveToClosest() {
    if (!_towerDefenseContainer || !_towerDefenseContainer->HolyTree())
        return;
    Qel::Unit* closest = FindClosest(_towerDefenseContainer->HolyTree()->Object().Position());
    if (!closest)
        return;

    _target = closest;
    Object().SetParent(&closest->Object());
    Object().SetLocalPosition({0, _height, 0});
    Object().SetLocalRotation(NoRotation);
}

void UnitsGroupMarkerProvider::OnStart() {
    BuildUp(this);
    Qel::Unit::Events::onDies.Subscribe(this, &UnitsGroupMarkerProvider::MoveToClosest);
}

void UnitsGroupMarkerProvider::OnFrame() {
    // Unscaled time keeps the period the same when game time slows or stops.
    if (_unitsGroup.empty() || Time::UnscaledNow() - _lastUpdateTime < _updatePeriod)
        return;
    MoveToClosest();
    _lastUpdateTime = Time::UnscaledNow();
}

Qel::Unit* UnitsGroupMarkerProvider::FindClosest(glm::vec3 point) const {
    Qel::Unit* closest = nullptr;
    for (const Ref<Qel::Unit>& unit : _unitsGroup) {
        if (!unit || !unit->IsAlive())
            continue;
        // Squared distances keep the order of the distances without a root: 3 and 4 compare as 9
        // and 16. On a tie the earlier unit stays.
        if (!closest || SqrMagnitude(unit->Position() - point) < SqrMagnitude(closest->Position() - point))
            closest = unit.Get();
    }
    return closest;
}
