#pragma once

#include "app/services/Service.h"
#include "base/Ref.h"
#include "engine/scene/Routine.h"

#include <tuple>
#include <vector>

class EngineEventsProvider;
class MarkerCanvas;
class MarkerProvider;

// Introduces the marker providers to the marker canvases, and keeps asking the providers whether they
// want to be seen, a batch a frame. It lasts as long as the game.
class MarkerService final : public Tracked, public ILoadableService, public IUnloadableService {
public:
    static constexpr size_t ProvidersPerFrame = 50;

    void Load() override;
    void Unload() override { _updateRoutine.Stop(); }

    // Registering twice, and unregistering a stranger, do nothing.
    void RegisterCanvas(MarkerCanvas& canvas);
    void UnregisterCanvas(const MarkerCanvas& canvas);
    void RegisterProvider(MarkerProvider& provider);
    void UnregisterProvider(const MarkerProvider& provider);

    void LinkProvider(MarkerProvider& provider) const;
    void LinkProvidersToCanvas(MarkerCanvas& canvas) const;

    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("_EventsProvider", &MarkerService::_eventsProvider)};
    }

private:
    Routine UpdateMarkerProviders();
    bool HasLiveCanvas() const;

    Ref<EngineEventsProvider> _eventsProvider;
    std::vector<Ref<MarkerProvider>> _markerProviders;
    std::vector<Ref<MarkerCanvas>> _markerCanvases;
    RoutineHandle _updateRoutine;
};
