#pragma once

#include "app/services/Service.h"
#include "world/night/TimesOfDayContainer.h"

#include <optional>

class EngineEventsProvider;
class FloatingTextsSystem;
class Gui;
class ILocalization;
class IResourceLoaderService;
class TowerDefenseService;

// Day and night. A day runs on a clock, and its end starts the current level; a night lasts until
// its level is over. A level that is started early brings the night with it.
class TDLifeCycleService : public Tracked, public ILoadableService, public IUnloadableService {
public:
    static constexpr float DefaultDayLength = 300;

    void Load() override;
    void Unload() override;

    TDPeriodType TDPeriod() const { return _tdPeriod; }
    void SetTDPeriod(TDPeriodType period);

    // In seconds of game time: of the current level's days, and since this day began.
    float DayLength() const;
    float Timer() const { return _timer; }
    void SetTimer(float timer) { _timer = timer; }

    static constexpr auto Dependencies(auto field) {
        using S = TDLifeCycleService;
        return std::tuple{field("_tdService", &S::_tdService),
                          field("_gui", &S::_gui),
                          field("_eventsProvider", &S::_eventsProvider),
                          field("_resourceLoader", &S::_resourceLoader),
                          field("_timesOfDayContainer", &S::_timesOfDayContainer),
                          field("_FloatingTextsSystem", &S::_floatingTextsSystem),
                          field("_Localization", &S::_localization)};
    }

private:
    // Nothing when the data lacks a usable one.
    std::optional<float> LevelDayLength() const;
    void PlaceWatches() const;
    void OnTDPeriodChanged();
    Routine RunDay();
    void Notify(std::string_view key) const;

    std::shared_ptr<TowerDefenseService> _tdService;
    Ref<Gui> _gui;
    Ref<EngineEventsProvider> _eventsProvider;
    std::shared_ptr<IResourceLoaderService> _resourceLoader;
    Ref<TimesOfDayContainer> _timesOfDayContainer;
    Ref<FloatingTextsSystem> _floatingTextsSystem;
    Ref<ILocalization> _localization;

    TDPeriodType _tdPeriod = TDPeriodType::Day;
    float _timer = 0;
    RoutineHandle _updateRoutine;
};
