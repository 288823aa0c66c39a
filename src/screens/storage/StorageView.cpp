/*
 * Binds slot widgets to one storage and redraws them when the storage module reports a change.
 * Setup stores the manager and has the subclass create the widgets, then draws every numbered
 * slot. While enabled, a slot event redraws just the matching widget and a storage drop redraws
 * them all.
 */
#include "screens/storage/StorageView.h"

#include "core/di/ContainerHolder.h"
#include "rules/storage/StorageModule.h"
#include "screens/storage/StorageItemWidget.h"
#include "units/items/StorageManager.h"

void StorageView::Setup(StorageManager& manager) {
    // Setup may come before OnEnable, and drawing needs the injected storage module.
    BuildUp(this);
    _manager = &manager;
    // The subclass reads the capacity from the manager, and drawing needs the slot numbers given
    // here, so the order matters.
    SetupWidgets();
    UpdateDisplay();
}

void StorageView::UpdateDisplay() {
    if (!_manager)
        return;
    for (StorageItemWidget* widget : Widgets()) {
        if (widget->SlotIndex() != StorageItemWidget::NoSlot)
            UpdateWidget(*widget);
    }
}

void StorageView::OnEnable() {
    BuildUp(this);
    _storageModule->onSlotChanged.Subscribe(this, &StorageView::OnSlotChanged);
    _storageModule->onStorageDrop.Subscribe(this, &StorageView::UpdateDisplay);
    // Catches up with changes made while the view was disabled and unsubscribed.
    UpdateDisplay();
}

void StorageView::OnDisable() {
    _storageModule->onSlotChanged.Unsubscribe(this, &StorageView::OnSlotChanged);
    _storageModule->onStorageDrop.Unsubscribe(this, &StorageView::UpdateDisplay);
}

void StorageView::UpdateWidget(StorageItemWidget& widget) {
    if (IsSlotEmpty(widget))
        widget.DisplayEmpty();
    else
        DisplayExisting(widget);
}

void StorageView::DisplayExisting(StorageItemWidget& widget) {
    widget.DisplayExisting(SlotData(widget));
}

bool StorageView::IsSlotEmpty(const StorageItemWidget& widget) const {
    return _storageModule->IsEmpty(_manager->StorageId(), widget.SlotIndex());
}

ItemData StorageView::SlotData(const StorageItemWidget& widget) const {
    return _storageModule->GetData(_manager->StorageId(), widget.SlotIndex());
}

void StorageView::OnSlotChanged(const std::string& storageId, int index) {
    // The event names its storage, and slot numbers repeat between storages, so both must match.
    if (!_manager || storageId != _manager->StorageId())
        return;
    for (StorageItemWidget* widget : Widgets()) {
        if (widget->SlotIndex() == index)
            UpdateWidget(*widget);
    }
}
