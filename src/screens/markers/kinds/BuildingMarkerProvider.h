#pragma once

#include "screens/markers/kinds/BuildingMarkerWidget.h"

class ActiveSkill;
class BuildingEntity;
class Refinery;

// Shows a building's card while it is in the hero's focus.
class BuildingMarkerProvider final : public MarkerProviderOf<BuildingMarkerWidget, BuildingMarkerData> {
public:
    bool GetVisibility() const override;

    static constexpr auto Dependencies(auto field) {
        using S = BuildingMarkerProvider;
        return std::tuple{field("_Defs", &S::_defs), field("_BuildingsModule", &S::_buildingsModule)};
    }

private:
    void OnCreate() override;
    void RefreshData(BuildingMarkerData& data) override;
    // Has the hero throw what he can into the building.
    void OnButtonClick();

    std::shared_ptr<Definitions> _defs;
    std::shared_ptr<BuildingsModule> _buildingsModule;
    Ref<BuildingEntity> _buildingEntity;
    // Null when the building has none.
    Ref<Refinery> _refinery;
    Ref<ActiveSkill> _skill;
};
