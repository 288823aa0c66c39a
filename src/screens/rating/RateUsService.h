#pragma once

#include "app/services/Service.h"
#include "base/Ref.h"
#include "world/night/TowerDefenseEvents.h"

#include <tuple>

class AnalyticsModule;
class Gui;
class TowerDefenseService;

// Asks for a rating after each night won at the second level, until the player has given one.
class RateUsService : public Tracked, public ILoadableService, public IUnloadableService {
public:
    void Load() override;
    void Unload() override;

    static constexpr auto Dependencies(auto field) {
        using S = RateUsService;
        return std::tuple{field("_Gui", &S::_gui), field("_TDService", &S::_tdService),
                          field("_AnalyticsModule", &S::_analyticsModule)};
    }

private:
    void OnLevelFinished(TDLevelStatus status) const;

    Ref<Gui> _gui;
    std::shared_ptr<TowerDefenseService> _tdService;
    std::shared_ptr<AnalyticsModule> _analyticsModule;
};
