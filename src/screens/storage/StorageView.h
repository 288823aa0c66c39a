#pragma once

#include "engine/scene/Component.h"
#include "ui/drag/IDragItem.h"

#include <vector>

class StorageItemWidget;
class StorageManager;
class StorageModule;
struct ItemData;

// Shows a storage as slot widgets, and follows it while enabled. It never changes the storage: the
// screen that owns it decides what a drop does. The view as a whole is a drop target too.
class StorageView : public Component, public IDragTarget {
public:
    // Until this, the view shows nothing.
    void Setup(StorageManager& manager);
    StorageManager& Manager() const { return *_manager; }

    virtual std::vector<StorageItemWidget*> Widgets() const = 0;
    // The slot that should take an item dropped on the view, or null.
    virtual StorageItemWidget* GetFittingWidget(const ItemData& data) const = 0;

    void UpdateDisplay();

    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("StorageModule", &StorageView::_storageModule)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Gives each widget its slot.
    virtual void SetupWidgets() = 0;
    // Shows what the widget's slot holds now.
    virtual void UpdateWidget(StorageItemWidget& widget);
    virtual void DisplayExisting(StorageItemWidget& widget);

    bool IsSlotEmpty(const StorageItemWidget& widget) const;
    ItemData SlotData(const StorageItemWidget& widget) const;

private:
    void OnSlotChanged(const std::string& storageId, int index);

    std::shared_ptr<StorageModule> _storageModule;
    Ref<StorageManager> _manager;
};
