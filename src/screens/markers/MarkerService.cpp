/*
 * Keeps two lists, of canvases and of providers, and introduces a newcomer in either list to the
 * members of the other, so they may register in any order. From Load on, one routine walks the
 * providers and lets them decide their visibility. It spreads a pass over several frames and rests
 * while no canvas is live.
 */
#include "screens/markers/MarkerService.h"

#include "base/Log.h"
#include "screens/markers/MarkerCanvas.h"
#include "screens/markers/MarkerProvider.h"
#include "utils/EngineEventsProvider.h"

#include <algorithm>

namespace {

// One routine serves all markers, so a provider that fails must not end it.
void UpdateGuarded(MarkerProvider& provider) {
    try {
        provider.UpdateProvider();
    } catch (...) {
        Log::CurrentException(provider.Describe());
    }
}

} // namespace

void MarkerService::Load() {
    _updateRoutine = _eventsProvider->StartRoutine(UpdateMarkerProviders());
}

void MarkerService::RegisterCanvas(MarkerCanvas& canvas) {
    if (std::ranges::count(_markerCanvases, &canvas, &Ref<MarkerCanvas>::Get) > 0)
        return;
    _markerCanvases.emplace_back(&canvas);
    LinkProvidersToCanvas(canvas);
}

void MarkerService::UnregisterCanvas(const MarkerCanvas& canvas) {
    std::erase(_markerCanvases, &canvas);
}

void MarkerService::RegisterProvider(MarkerProvider& provider) {
    if (std::ranges::count(_markerProviders, &provider, &Ref<MarkerProvider>::Get) > 0)
        return;
    _markerProviders.emplace_back(&provider);
    LinkProvider(provider);
}

void MarkerService::UnregisterProvider(const MarkerProvider& provider) {
    // The canvases are not told: a canvas keeps a provider for its whole life, enabled or not.
    std::erase(_markerProviders, &provider);
}

void MarkerService::LinkProvider(MarkerProvider& provider) const {
    for (const Ref<MarkerCanvas>& canvas : _markerCanvases)
        canvas->TryRegisterProvider(provider);
}

void MarkerService::LinkProvidersToCanvas(MarkerCanvas& canvas) const {
    canvas.TryRegisterProviders(_markerProviders);
}

Routine MarkerService::UpdateMarkerProviders() {
    while (true) {
        if (HasLiveCanvas()) {
            // By index, because providers come and go between the frames of one pass.
            for (size_t i = 0; i < _markerProviders.size(); ++i) {
                if (MarkerProvider* provider = _markerProviders[i].Get())
                    UpdateGuarded(*provider);
                // The wait comes after indices 0, 50, 100 and so on. With 120 providers a pass
                // updates 1, then 50, 50 and 19, and so takes four frames.
                if (i % ProvidersPerFrame == 0)
                    co_await NextFrame();
            }
        }
        // Without this wait the loop would never give the frame back when no canvas is live or the
        // list is empty.
        co_await NextFrame();
    }
}

bool MarkerService::HasLiveCanvas() const {
    return std::ranges::any_of(_markerCanvases, [](const Ref<MarkerCanvas>& canvas) {
        return canvas && canvas->IsActiveAndEnabled();
    });
}
