/*
 * Shows the equipment storage as a fixed set of widgets, each tied to an equipment slot by its id.
 * SetupWidgets turns those ids into storage indexes, after which the base view can treat the
 * widgets like those of other storages. The definitions decide which slot suits an item. Updating
 * the weapon slot also changes what the hero's model holds.
 */
#include "screens/inventory/EquipmentView.h"

#include "app/resources/ResourceLoaderService.h"
#include "app/resources/ResourcePath.h"
#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "screens/storage/StorageItemWidget.h"
#include "units/equipment/EquipmentManager.h"
#include "units/model/UnitModelController.h"
#include "units/model/WeaponModelController.h"

#include <algorithm>

const EqpItemDef* FindEquipmentRow(const Definitions& definitions, const std::string& itemId) {
    const EqpItemDef* row = definitions.EqpItemDefs.Find(&EqpItemDef::ItemId, itemId);
    if (!row)
        Log::Info("Item '{}' is not an equipment.", itemId);
    return row;
}

std::vector<StorageItemWidget*> EquipmentView::Widgets() const {
    std::vector<StorageItemWidget*> widgets;
    // Keeps the order of the configured list, which also decides between equal slots in
    // GetFittingWidget.
    for (const SlotWidget& slot : _slotWigets)
        widgets.push_back(&*slot.Widget);
    return widgets;
}

StorageItemWidget* EquipmentView::GetFittingWidget(const ItemData& data) const {
    const EqpItemDef* item = FindEquipmentRow(*_definitions, data.id);
    if (!item)
        return nullptr;

    StorageItemWidget* firstEmpty = nullptr;
    for (const auto& [slotId, widget] : _slotWigets) {
        const EqpSlotDef* slot = _definitions->EqpSlotDefDict.Find(slotId);
        // Passes over widgets without a storage slot, ids without a definition and slots for
        // another type of item.
        if (widget->SlotIndex() == StorageItemWidget::NoSlot || !slot || slot->Type != item->SlotType)
            continue;
        // An occupied slot wins at once, even after an empty one: with the first of two fitting
        // slots empty and the second full, the second is returned.
        if (!IsSlotEmpty(*widget))
            return widget.Get();
        // Only the first empty slot is remembered, and it is used if the loop finds no occupied
        // one.
        if (!firstEmpty)
            firstEmpty = widget.Get();
    }
    return firstEmpty;
}

StorageItemWidget* EquipmentView::GetWidget(std::string_view eqpSlotId) const {
    const auto slot = std::ranges::find(_slotWigets, eqpSlotId, &SlotWidget::EqpSlotId);
    return slot != _slotWigets.end() ? slot->Widget.Get() : nullptr;
}

std::string EquipmentView::GetSlotId(const StorageItemWidget& widget) const {
    // Compares by identity, since what matters is which widget it is and not what it shows.
    const auto slot =
        std::ranges::find_if(_slotWigets, [&](const SlotWidget& entry) { return entry.Widget == &widget; });
    return slot != _slotWigets.end() ? slot->EqpSlotId : "";
}

void EquipmentView::ShowModel() const {
    _model->Object().SetActive(true);
}

void EquipmentView::HideModel() const {
    _model->Object().SetActive(false);
}

void EquipmentView::OnCreate() {
    BuildUp(this);
}

void EquipmentView::SetupWidgets() {
    // The widget needs an index in the storage, while the list only knows slot ids, so the
    // equipment manager translates.
    for (const auto& [slotId, widget] : _slotWigets)
        widget->Setup(_equipmentManager->GetStorageSlotIndex(slotId), *this);
}

void EquipmentView::UpdateWidget(StorageItemWidget& widget) {
    // The base runs first, so that the weapon is taken from the widget after its update.
    StorageView::UpdateWidget(widget);
    if (GetSlotId(widget) == "Weapon")
        UpdateWeapon(widget.IsEmpty(), widget.ItemData().id);
}

void EquipmentView::UpdateWeapon(bool isEmpty, const std::string& id) const {
    if (isEmpty) {
        // An empty slot has no item to look up, so this case ends before the definitions are
        // asked.
        _model->ClearWeapon();
        return;
    }
    const EqpWeaponDef* def = _definitions->EqpWeaponDefs.Find(&EqpWeaponDef::ItemId, id);
    if (!def || def->ModelFilename.empty())
        return;
    const std::string path = ResourcePath::Weapons::GetTemplatePath(def->ModelFilename);
    if (const auto* weapon = _resourceLoader->LoadResource<WeaponModelController>(path))
        _model->DisplayWeapon(weapon);
}
