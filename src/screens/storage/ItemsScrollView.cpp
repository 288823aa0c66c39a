/*
 * Keeps one widget for each slot of the storage. Setup in the base class calls SetupWidgets, which
 * fits the number of widgets to the capacity and numbers them; the base class then fills them
 * through Widgets().
 */
#include "screens/storage/ItemsScrollView.h"

#include "engine/scene/Scene.h"
#include "screens/storage/StorageItemWidget.h"
#include "units/items/StorageManager.h"

std::vector<StorageItemWidget*> ItemsScrollView::Widgets() const {
    std::vector<StorageItemWidget*> widgets;
    for (const Ref<StorageItemWidget>& widget : _widgetsList)
        widgets.push_back(&*widget);
    return widgets;
}

// Asks the storage module about each slot rather than the widget, so Setup must have supplied the
// manager.
StorageItemWidget* ItemsScrollView::GetFittingWidget(const ItemData&) const {
    for (StorageItemWidget* widget : Widgets()) {
        if (IsSlotEmpty(*widget))
            return widget;
    }
    return nullptr;
}

void ItemsScrollView::SetupWidgets() {
    std::vector<StorageItemWidget*> widgets = _widgetsContent->GetComponentsInChildren<StorageItemWidget>();
    // A negative capacity counts as zero. With 3 widgets present, a capacity of 5 adds two from
    // the template, and a capacity of 2 destroys the last one.
    const auto capacity = static_cast<size_t>(std::max(Manager().StorageCapacity(), 0));
    while (widgets.size() < capacity)
        widgets.push_back(&Instantiate(*_widgetTemplate, _widgetsContent.Get()));
    for (; widgets.size() > capacity; widgets.pop_back())
        DestroyImmediately(widgets.back()->Object());

    _widgetsList.assign(widgets.begin(), widgets.end());
    for (size_t slot = 0; slot < capacity; ++slot) {
        widgets[slot]->Object().SetActive(true);
        widgets[slot]->Setup(static_cast<int>(slot), *this);
    }
}
