/*
 * Ties a provider's enabled life to the marker service and raises an event when its visibility
 * really changes.
 */
#include "screens/markers/MarkerProvider.h"

#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "screens/markers/MarkerService.h"

namespace {

Global<Ref<MarkerService>> cachedMarkerService;

} // namespace

MarkerService* MarkerProvider::GetCachedMarkerService() {
    // The container is asked only while the cache is empty, so a service registered later is still
    // found.
    if (!*cachedMarkerService && ContainerHolder::Container().IsRegistred<MarkerService>())
        *cachedMarkerService = Resolve<MarkerService>();
    return cachedMarkerService->Get();
}

void MarkerProvider::SetVisible(bool visible) {
    if (std::exchange(_visible, visible) != visible)
        OnVisibilityChanged.Raise(*this);
}

void MarkerProvider::OnEnable() {
    if (MarkerService* service = GetCachedMarkerService())
        service->RegisterProvider(*this);
}

void MarkerProvider::OnDisable() {
    if (MarkerService* service = GetCachedMarkerService())
        service->UnregisterProvider(*this);
    // Tells the widget that follows this provider to hide, since the service no longer updates it.
    SetVisible(false);
}

void MarkerProvider::ReportMissingSubject() const {
    Log::Error("{} finds nothing to mark on its object or above it", Describe());
}
