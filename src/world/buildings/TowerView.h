#pragma once

#include "core/di/LazyDependency.h"
#include "world/buildings/BuildingView.h"
#include "world/buildings/TowerViewDataAsset.h"

class ModelRenderer;
class TeamsList;
class UnitsCreationService;
namespace Qel {
class Unit;
}

// The view of a tower, on which a fighting unit stands while it is built. Each level gets a new unit.
class TowerView final : public BuildingView {
public:
    // Null while there is none.
    Qel::Unit* TowerUnit() const { return _towerUnit.Get(); }

    // Whatever the data or the scene lacks is logged, and the tower stays unmanned.
    void SpawnTower(const std::string& defId);
    void DestroyTowerUnit();

    static constexpr auto Fields(auto field) {
        using S = TowerView;
        return std::tuple_cat(BuildingView::Fields(field),
                              std::tuple{field("TowersData", &S::_towersData),
                                         field("UnitOffset", &S::_unitOffset), field("Body", &S::_body)});
    }

private:
    void SetViewState(bool built) override;
    // Gives the height of its platform.
    float ShowBody(const TowerViewDataAsset::TowerModel& model);

    // The path of a TowerViewDataAsset.
    std::string _towersData;
    glm::vec3 _unitOffset{0, 1.85f, 0};
    Ref<ModelRenderer> _body;
    Ref<Qel::Unit> _towerUnit;

    LazyDependency<UnitsCreationService> _unitsCreationService;
    LazyDependency<TeamsList> _teams;
};
