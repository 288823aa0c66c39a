#pragma once

#include "screens/markers/kinds/BuildingMarkerWidget.h"

class ActiveSkill;
class BuildingEntity;
class ILocalization;
class Refinery;

// Shows a building's card while it is in the hero's focus. A card that gives way to a foe by night says
// that building waits for the day, so that it does not vanish without a word.
class BuildingMarkerProvider final : public MarkerProviderOf<BuildingMarkerWidget, BuildingMarkerData> {
public:
    // Game seconds before a card says so again.
    static constexpr double NightNoticePause = 20;

    bool GetVisibility() const override;
    void UpdateProvider() override;

    static constexpr auto Dependencies(auto field) {
        using S = BuildingMarkerProvider;
        return std::tuple{field("_Defs", &S::_defs), field("_BuildingsModule", &S::_buildingsModule),
                          field("_Localization", &S::_localization)};
    }

private:
    void OnCreate() override;
    void RefreshData(BuildingMarkerData& data) override;
    // Has the hero throw what he can into the building.
    void OnButtonClick();
    static bool IsFoeInFocusByNight();

    std::shared_ptr<Definitions> _defs;
    std::shared_ptr<BuildingsModule> _buildingsModule;
    Ref<ILocalization> _localization;
    Ref<BuildingEntity> _buildingEntity;
    // Null when the building has none.
    Ref<Refinery> _refinery;
    Ref<ActiveSkill> _skill;
    std::optional<double> _nightNoticeAt;
};
