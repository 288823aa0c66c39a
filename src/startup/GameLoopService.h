#pragma once

#include "app/services/Service.h"
#include "base/Ref.h"
#include "engine/scene/Routine.h"

class EngineEventsProvider;
class Gui;
class IHeroProvider;

namespace Qel {
class Unit;
}

// Ends the game a moment after the hero's death, with the dialog from which the camp is restarted.
class GameLoopService : public Tracked, public ILoadableService, public IUnloadableService {
public:
    static constexpr float GameOverScreenDelayTime = 2;

    void Load() override;
    void Unload() override;

    static constexpr auto Dependencies(auto field) {
        using S = GameLoopService;
        return std::tuple{field("_HeroProvider", &S::_heroProvider),
                          field("_EventsProvider", &S::_eventsProvider), field("_GUI", &S::_gui)};
    }

private:
    void OnUnitDies(const Qel::Unit& unit);
    Routine GameOver();

    Ref<IHeroProvider> _heroProvider;
    Ref<EngineEventsProvider> _eventsProvider;
    Ref<Gui> _gui;
};
