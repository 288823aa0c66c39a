/*
 * Turns the gear in a one-slot storage into coins. The profit comes from the item's definition and
 * its stack, and smashing sends a clear and then an add for the same slot. Each update of the
 * widget sets the button and the text anew from what the slot holds.
 */
#include "screens/inventory/TrashBucket.h"

#include "backbone/commands/SharedLogicCommand.h"
#include "base/Rounding.h"
#include "core/di/ContainerHolder.h"
#include "core/di/GameContainerExtensions.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Label.h"
#include "rules/trading/TradingModule.h"
#include "screens/inventory/EquipmentView.h"
#include "screens/storage/StorageItemWidget.h"
#include "ui/localization/ILocalization.h"

void TrashBucketManager::OnCreate() {
    StorageManager::OnCreate();
    ContainerHolder::Container().RegisterInstance<TrashBucketManager>(this);
}

void TrashBucketManager::OnDestroy() {
    GameContainerExtensions::UnregisterInstance<TrashBucketManager>(ContainerHolder::Container(), this);
}

StorageItemWidget* TrashBucketView::GetFittingWidget(const ItemData& data) const {
    const EqpItemDef* row = FindEquipmentRow(*_definitions, data.id);
    return row && row->SlotType != EqpSlotTypes::Supplement ? _widget.Get() : nullptr;
}

int TrashBucketView::GetSmashProfit() const {
    const ItemData data = SlotData(*_widget);
    const ItemDef* def = _definitions->ItemDefDict.Find(data.id);
    // Rounded up once for the whole stack: 3 pieces at 0.5 each make 1.5 and bring 2, not 3. An
    // item without a definition brings nothing.
    return def ? CeilToInt(def->SmashProfit * static_cast<float>(data.stack)) : 0;
}

void TrashBucketView::OnSmashPressed() const {
    // Worked out before the clear, as it reads the slot that the clear empties.
    const int profit = GetSmashProfit();
    SharedLogicCommand::StorageModule::Clear(Manager().StorageId(), _widget->SlotIndex());
    if (profit > 0)
        SharedLogicCommand::StorageModule::AddItem(std::string(TradingModule::CurrencyId), profit, 1,
                                                   Manager().StorageId(), _widget->SlotIndex());
}

void TrashBucketView::OnCreate() {
    BuildUp(this);
}

void TrashBucketView::SetupWidgets() {
    // Index 0 is the only slot there is with a capacity of 1.
    _widget->Setup(0, *this);
}

void TrashBucketView::UpdateWidget(StorageItemWidget& widget) {
    StorageView::UpdateWidget(widget);
    _smashBtn->Interactable = !widget.IsEmpty();
    // The profit is read from `_widget`, which is also the only widget that this view lists.
    _smashProfitText->SetText(widget.IsEmpty()
                                  ? _localization->Get("inventoryScreen/SmashRewardEmpty")
                                  : _localization->Format("inventoryScreen/SmashReward", GetSmashProfit()));
}
