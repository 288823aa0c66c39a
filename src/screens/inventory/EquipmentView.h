#pragma once

#include "screens/storage/StorageView.h"

class Definitions;
class EquipmentManager;
class IResourceLoaderService;
class UnitModelController;
struct EqpItemDef;

// The row that makes an item equipment. Where there is none this logs so, and gives null.
const EqpItemDef* FindEquipmentRow(const Definitions& definitions, const std::string& itemId);

// The hero's equipment slots, round a model of him that holds the equipped weapon.
class EquipmentView : public StorageView {
public:
    struct SlotWidget {
        std::string EqpSlotId;
        Ref<StorageItemWidget> Widget;

        static constexpr auto Fields(auto field) {
            return std::tuple{field("eqpSlotId", &SlotWidget::EqpSlotId),
                              field("widget", &SlotWidget::Widget)};
        }
    };

    std::vector<StorageItemWidget*> Widgets() const override;
    // A slot of the item's type: an occupied one before an empty one.
    StorageItemWidget* GetFittingWidget(const ItemData& data) const override;

    // Null and empty when there is none.
    StorageItemWidget* GetWidget(std::string_view eqpSlotId) const;
    std::string GetSlotId(const StorageItemWidget& widget) const;

    void ShowModel() const;
    void HideModel() const;

    static constexpr auto Fields(auto field) {
        return std::tuple{field("model", &EquipmentView::_model),
                          field("slotWigets", &EquipmentView::_slotWigets)};
    }
    static constexpr auto Dependencies(auto field) {
        using S = EquipmentView;
        return std::tuple{field("EquipmentManager", &S::_equipmentManager),
                          field("Definitions", &S::_definitions),
                          field("ResourceLoader", &S::_resourceLoader)};
    }

private:
    void OnCreate() override;
    void SetupWidgets() override;
    void UpdateWidget(StorageItemWidget& widget) override;

    void UpdateWeapon(bool isEmpty, const std::string& id) const;

    Ref<UnitModelController> _model;
    std::vector<SlotWidget> _slotWigets;
    Ref<EquipmentManager> _equipmentManager;
    std::shared_ptr<Definitions> _definitions;
    std::shared_ptr<IResourceLoaderService> _resourceLoader;
};
