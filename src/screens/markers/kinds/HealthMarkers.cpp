/*
 * Decides when a health bar is visible over a unit or a breakable object, and feeds it. The
 * providers find their subject in OnCreate, answer GetVisibility from its current state, and copy
 * health into the marker data in RefreshData. For units, AI events also keep a flag that tells
 * whether the unit is hunting the hero, and the widget picks its bar colour by team.
 */
#include "screens/markers/kinds/HealthMarkers.h"

#include "app/scene/HeroProvider.h"
#include "screens/markers/kinds/HeroFocus.h"
#include "units/damage/Team.h"
#include "units/model/UnitModelController.h"
#include "units/unit/GameUnit.h"
#include "world/ai/UnitAIEvents.h"
#include "world/breakables/BreakableObjectEntity.h"

void UnitMarkerWidget::HandleData(const UnitMarkerData& data) {
    HealthMarkerWidget::HandleData(data);
    // An empty optional differs from both true and false, so the first call colours the bar
    // whichever side the unit is on.
    if (_barShowsEnemy != data.IsEnemy) {
        _barWidget->SetProgressBarColor(data.IsEnemy ? _enemyProgressbarColor : _allyProgressbarColor);
        _barShowsEnemy = data.IsEnemy;
    }
}

bool UnitMarkerProvider::GetVisibility() const {
    // The null and alive checks come first because NormalizedHealth dereferences the unit.
    return _unit && _unit->IsAlive() &&
           (_aiTargetIsHero || NormalizedHealth() < 1 || IsHeroFocus(_unit.Get()));
}

void UnitMarkerProvider::OnCreate() {
    _unit = FindSubject<Game::Unit>();
    // These events are raised for units in general, so both handlers first compare the unit with
    // their own.
    UnitAIEvents::OnUnitFindTarget.Subscribe(this, &UnitMarkerProvider::OnUnitFindTarget);
    UnitAIEvents::OnUnitLostTarget.Subscribe(this, &UnitMarkerProvider::OnUnitLostTarget);
}

void UnitMarkerProvider::OnStart() {
    // One base template serves chickens and giants alike, so only the model knows where the head is.
    if (_unit && &Object() != &_unit->Object())
        Object().SetPosition(_unit->Model().GetPosition(UnitKeyPoints::Overhead));
}

void UnitMarkerProvider::RefreshData(UnitMarkerData& data) {
    MarkerProviderOf::RefreshData(data);
    data.NormalizedHealth = NormalizedHealth();
    const Game::Unit* hero = FindHero();
    // With no hero in the scene nobody counts as an enemy, and the bar takes the ally colour.
    data.IsEnemy = hero && Team::IsEnemyWith(hero->Team(), _unit->Team());
}

void UnitMarkerProvider::OnUnitFindTarget(Qel::Unit& unit, ISkillTarget& target) {
    // Assigns the result instead of only setting true, so a switch from the hero to another target
    // clears the flag without a lost-target event.
    if (&unit == _unit.Get())
        _aiTargetIsHero = &target == FindHero();
}

void UnitMarkerProvider::OnUnitLostTarget(Qel::Unit& unit, ISkillTarget& target) {
    // Losing some other target leaves the flag as it is.
    if (&unit == _unit.Get() && &target == FindHero())
        _aiTargetIsHero = false;
}

float UnitMarkerProvider::NormalizedHealth() const {
    const Qel::Unit::Resource& health = _unit->health();
    return health.Value() / health.valueMax().Total();
}

bool BreakableObjectMarkerProvider::GetVisibility() const {
    return IsHeroFocus(_breakableObject.Get());
}

void BreakableObjectMarkerProvider::OnCreate() {
    _breakableObject = FindSubject<BreakableObjectEntity>();
}

void BreakableObjectMarkerProvider::RefreshData(BreakableObjectMarkerData& data) {
    MarkerProviderOf::RefreshData(data);
    data.NormalizedHealth = _breakableObject->NormalizedHealth();
}
