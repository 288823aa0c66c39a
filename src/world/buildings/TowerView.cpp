/*
 * Keeps a fighting unit on a tower in step with the tower's look. Whenever the view is switched,
 * at first setup or after construction or a level gain, the old unit is removed and, if the tower
 * is built, a new one is made from the tower data for the building's definition and level. The
 * platform's model is set before the unit is created, because its height decides where the unit
 * stands.
 */
#include "world/buildings/TowerView.h"

#include "base/Log.h"
#include "engine/render/ModelRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "units/damage/TeamsList.h"
#include "units/model/UnitModelController.h"
#include "units/unit/Unit.h"
#include "world/ai/AIService.h"
#include "world/ai/UnitAIController.h"
#include "world/buildings/BuildingEntity.h"
#include "world/spawning/UnitsCreationService.h"

#include <algorithm>

namespace {

constexpr std::string_view TowersTeam = "Towers";
constexpr float LethalDamage = 9999;

} // namespace

void TowerView::SetViewState(bool built) {
    BuildingView::SetViewState(built);
    // The old unit goes even if the tower stays built; otherwise a level gain would leave two of
    // them.
    DestroyTowerUnit();
    if (built)
        SpawnTower(Entity().DefId());
}

// The global ::Destroy must stay qualified: a plain Destroy would find the member of BuildingView,
// which takes no argument and plays the change to a ruin.
void TowerView::DestroyTowerUnit() {
    if (!_towerUnit)
        return;
    // It dies first, so that all who follow it learn of its end as of any other.
    _towerUnit->TakeDamage({LethalDamage, DamageTypes::Physical});
    ::Destroy(_towerUnit->Object());
    _towerUnit = nullptr;
}

void TowerView::SpawnTower(const std::string& defId) {
    const auto towersData = Resources::LoadAsset<TowerViewDataAsset>(_towersData);
    if (!towersData)
        return Log::Error("{} finds no tower data at \"{}\"", Describe(), _towersData);
    const TowerViewDataAsset::TowerModel& model = towersData->GetModel(defId);
    // ShowBody both sets the platform's model and gives its height: with a height of 2, the
    // default offset of 1.85 puts the unit 3.85 above the tower's position.
    const glm::vec3 position = Object().Position() + _unitOffset + Axis::Up * ShowBody(model);

    Team* team = _teams.Val() ? _teams.Val()->Find(TowersTeam) : nullptr;
    // A scene without a teams list ends here just like an unknown team. The platform has already
    // been changed by then; only the unit is left out.
    if (!team)
        return Log::Error("{} finds no team \"{}\"", Describe(), TowersTeam);

    _towerUnit =
        _unitsCreationService.Val()->CreateBody(model.UnitDefId, model.ModelTemplate.Get(), team,
                                                Entity().BuildingLevel(), position, Object().Rotation());
    AIService::MakeUnitAI(_towerUnit.Get(), model.AiControllerTemplate.Get());
}

float TowerView::ShowBody(const TowerViewDataAsset::TowerModel& model) {
    if (!_body || model.Bodies.empty())
        return 0;
    // Level 0 counts as 1, and a level past the list takes the last body: with 3 bodies, level 5
    // gives index 2. The list must not be empty here, since clamp needs a lower bound no greater
    // than the upper.
    const int level = std::clamp(Entity().BuildingLevel(), 1, static_cast<int>(model.Bodies.size()));
    const TowerViewDataAsset::Body& body = model.Bodies[level - 1];
    _body->SetModel(body.Model.Shared);
    return body.Height;
}
