/*
 * Decides by the hero's focus whether a building's card is seen, and fills the card's record from
 * the building, the definitions and the buildings module. The record also carries the button's
 * action, which comes back here from the widget and uses the hero's building skill. When an update
 * hides the card because a foe took the focus by night, a notification is played.
 */
#include "screens/markers/kinds/BuildingMarkerProvider.h"

#include "app/scene/HeroProvider.h"
#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "engine/scene/Time.h"
#include "rules/world/BuildingsModule.h"
#include "screens/floating/FloatingTextsSystem.h"
#include "screens/markers/kinds/HeroFocus.h"
#include "ui/localization/ILocalization.h"
#include "units/items/Refinery.h"
#include "units/skills/BuildingsInteraction.h"
#include "units/unit/GameUnit.h"
#include "units/unit/IFocusable.h"
#include "units/unit/UnitMovementController.h"
#include "world/buildings/BuildingEntity.h"
#include "world/night/TowerDefenseService.h"

bool BuildingMarkerProvider::GetVisibility() const {
    return IsHeroFocus(_buildingEntity.Get());
}

void BuildingMarkerProvider::UpdateProvider() {
    // Read before the base updates it, because only the step from visible to hidden calls for the
    // notice. Disabling the provider hides the card without passing through here.
    const bool wasVisible = Visible();
    MarkerProviderOf::UpdateProvider();
    if (!wasVisible || Visible() || !IsFoeInFocusByNight())
        return;
    // The pause is kept for each provider by itself. After a notice at 100 seconds, one at 115 is
    // dropped and one at 120 is played.
    if (_nightNoticeAt && Time::Now() - *_nightNoticeAt < NightNoticePause)
        return;
    _nightNoticeAt = Time::Now();
    if (const auto texts = Resolve<FloatingTextsSystem>())
        texts->PlayNotification(_localization->Get("notification/buildByDay"));
}

bool BuildingMarkerProvider::IsFoeInFocusByNight() {
    const auto nights = Resolve<TowerDefenseService>();
    const IFocusable* focus = FindHeroFocus();
    // The hero's focus takes a unit only when it is a foe.
    return nights && nights->LevelInProgress() && focus && focus->GetSceneObject().GetComponent<Game::Unit>();
}

void BuildingMarkerProvider::OnCreate() {
    BuildUp(this);
    _buildingEntity = FindSubject<BuildingEntity>();
    // An inactive refinery counts as well, so the card can name it before it is switched on.
    if (_buildingEntity)
        _refinery = _buildingEntity->Object().GetComponentInChildren<Refinery>(Search::IncludeInactive);
    // Set once: the record is the same for the provider's whole life, and RefreshData leaves this
    // field alone.
    Data().OnButtonClick = [this] { OnButtonClick(); };
}

void BuildingMarkerProvider::RefreshData(BuildingMarkerData& data) {
    MarkerProviderOf::RefreshData(data);
    const BuildingEntity& building = *_buildingEntity;
    // The costs are those of the level to come: a building at level 2 lists the rows of level 3.
    data.BuildingCosts = _defs->BuildingCostDefs.WhereIf([&](const BuildingCostDef& cost) {
        return cost.BuildingId == building.DefId() && cost.Level == building.BuildingLevel() + 1;
    });

    data.Built = building.Built();
    data.BuildingLocked = building.BuildingIsLocked();
    data.LevelUpLocked = building.LevelUpIsLocked();
    data.GainExp = building.CanGainExperience();
    data.ResourceInvests = building.ResourceInvests();
    data.Guid = building.GuidId();
    data.DefId = building.DefId();
    data.RefineryId = _refinery && _refinery->Def() ? _refinery->Def()->Id : "";

    data.level = building.GetState().Level;
    data.isMaxLevel = data.level == BuildingsModule::LevelMax();
    // At the top level the widget shows a full bar and does not read this number.
    data.expRequired = _buildingsModule->GetExpirienceRequired(data.DefId, data.level + 1);
    data.exp = _buildingsModule->GetExpirience(data.Guid);
}

void BuildingMarkerProvider::OnButtonClick() {
    const Game::Unit* hero = FindHero();
    if (!hero)
        return;
    if (!_skill)
        _skill = hero->GetSkill<BuildingsInteraction>();
    // Checked before the hero turns, so that a refused click does not move him.
    if (!_skill || _skill->CheckUse() != ActiveSkill::UseFeedback::Success)
        return;

    if (const IFocusable* target = FindHeroFocus())
        hero->MovementController()->FaceImmediate(target->WorldPosition());
    _skill->Use(nullptr);
}
