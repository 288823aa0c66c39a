#pragma once

#include "screens/markers/MarkerWidget.h"

#include <string_view>
#include <vector>

// The templates of the marker widgets, one for each class.
namespace MarkerResourcesCache {

constexpr std::string_view MarkerWidgetPath = "Prefabs/UI/Markers";

// Loads them at the first call.
const std::vector<Ref<MarkerWidget>>& PrepareMarkers();

// The template of exactly this class, or null.
const MarkerWidget* GetMarker(std::type_index widgetType);

// The first template of this class or of one derived from it, or null.
template <typename T>
const T* GetMarker() {
    for (const Ref<MarkerWidget>& marker : PrepareMarkers()) {
        if (const T* match = dynamic_cast<const T*>(marker.Get()))
            return match;
    }
    return nullptr;
}

} // namespace MarkerResourcesCache
