/*
 * Supplies what the layouts share: finding the enabled one on an object, listing the children to
 * place, and asking for a new layout when the padding or the enabled state changes.
 */
#include "engine/canvas/layout/Layout.h"

const Layout* Layout::On(const UiRect& rect) {
    const auto* layout = rect.Object().GetComponent<Layout>();
    return layout && layout->IsEnabled() ? layout : nullptr;
}

void Layout::SetPadding(const Insets& padding) {
    _padding = padding;
    Rect().InvalidateLayout();
}

void Layout::OnEnable() {
    Rect().InvalidateLayout();
}

void Layout::OnDisable() {
    // The children stay in their cells; only an outer layout may have to move.
    Rect().InvalidateLayout();
}

std::vector<UiRect*> Layout::Items() const {
    std::vector<UiRect*> items;
    for (SceneObject* child : Object().Children()) {
        auto* rect = child->GetComponent<UiRect>();
        // Skipped children take up no cell or spacing; the rest keep their order, which decides
        // their places.
        if (rect && child->IsActive() && !rect->_ignoresLayout)
            items.push_back(rect);
    }
    return items;
}
