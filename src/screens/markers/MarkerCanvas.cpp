#include "screens/markers/MarkerCanvas.h"

#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "screens/markers/MarkerResourcesCache.h"
#include "screens/markers/MarkerService.h"

#include <algorithm>

namespace {

Global<Ref<MarkerCanvas>> markerCanvas;

} // namespace

MarkerCanvas* MarkerCanvas::Instance() {
    return markerCanvas->Get();
}

void MarkerCanvas::TryRegisterProviders(std::span<const Ref<MarkerProvider>> providers) {
    for (const Ref<MarkerProvider>& provider : providers)
        TryRegisterProvider(*provider);
}

void MarkerCanvas::TryRegisterProvider(MarkerProvider& provider) {
    std::erase_if(_markerProviders, [](const Ref<MarkerProvider>& known) { return !known; });
    if (!CheckCompatability(provider) ||
        std::ranges::count(_markerProviders, &provider, &Ref<MarkerProvider>::Get) > 0)
        return;

    _markerProviders.emplace_back(&provider);
    provider.OnVisibilityChanged.Subscribe(this, &MarkerCanvas::OnProviderVisibilityChanged);
    OnProviderVisibilityChanged(provider);
}

void MarkerCanvas::UnregisterProvider(MarkerProvider& provider) {
    std::erase(_markerProviders, &provider);
    provider.OnVisibilityChanged.Unsubscribe(this, &MarkerCanvas::OnProviderVisibilityChanged);
}

MarkerWidget* MarkerCanvas::GetMarker(std::type_index widgetType) {
    for (const Ref<MarkerWidget>& pooled : _markerWidgets) {
        MarkerWidget& widget = *pooled;
        if (!widget.Object().IsActive() && widgetType == typeid(widget))
            return &widget;
    }
    return AddMarker(widgetType);
}

MarkerWidget* MarkerCanvas::AddMarker(std::type_index widgetType) {
    const MarkerWidget* widgetTemplate = MarkerResourcesCache::GetMarker(widgetType);
    if (!widgetTemplate) {
        const ComponentType* type = FindComponentType(widgetType);
        Log::Error("{} has no template of {}", MarkerResourcesCache::MarkerWidgetPath,
                   type ? type->Name : widgetType.name());
        return nullptr;
    }

    MarkerWidget& widget = Instantiate(*widgetTemplate, &Object());
    widget.Object().SetLocalScale(glm::vec3(1));
    _markerWidgets.emplace_back(&widget);
    return &widget;
}

void MarkerCanvas::OnCreate() {
    if (*markerCanvas) {
        Destroy(*this);
        return;
    }
    *markerCanvas = this;
    BuildUp(this);
}

void MarkerCanvas::OnEnable() {
    if (_markerService)
        _markerService->RegisterCanvas(*this);
}

void MarkerCanvas::OnDisable() {
    if (_markerService)
        _markerService->UnregisterCanvas(*this);
}

void MarkerCanvas::OnProviderVisibilityChanged(MarkerProvider& provider) {
    if (!provider.Visible())
        return;
    if (MarkerWidget* widget = GetMarker(provider.RequiredMarkerType()))
        widget->AssignProvider(provider);
}
