/*
 * Loads the widget templates once into a list that is kept, and finds one in it by its exact
 * class.
 */
#include "screens/markers/MarkerResourcesCache.h"

#include "engine/resources/Resources.h"

const std::vector<Ref<MarkerWidget>>& MarkerResourcesCache::PrepareMarkers() {
    static Global<std::vector<Ref<MarkerWidget>>> markers;
    // If nothing could be loaded, the list stays empty and the next call tries again.
    if (markers->empty()) {
        for (const std::string& path : Resources::List(MarkerWidgetPath)) {
            if (MarkerWidget* marker = Resources::Load<MarkerWidget>(path))
                markers->emplace_back(marker);
        }
    }
    return *markers;
}

const MarkerWidget* MarkerResourcesCache::GetMarker(std::type_index widgetType) {
    for (const Ref<MarkerWidget>& loaded : PrepareMarkers()) {
        const MarkerWidget& marker = *loaded;
        if (widgetType == typeid(marker))
            return &marker;
    }
    return nullptr;
}
