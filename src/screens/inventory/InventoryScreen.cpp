/*
 * Joins the views of the inventory, the equipment and the trash to their storages, and turns
 * clicks, drags and storage events into item moves, details and sounds. OnStart makes all the
 * connections. A finished drag is sorted by its target into a drop on the ground, on a view or on
 * a slot, and the managers then try the transfer. Move sounds come from the storage module's
 * events and not from the drag code, so a refused transfer stays silent. Hovering over the drop
 * area swaps the foreground for the background.
 */
#include "screens/inventory/InventoryScreen.h"

#include "app/scene/HeroProvider.h"
#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/definitions/UnitDefs.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/Screen.h"
#include "rules/storage/StorageModule.h"
#include "screens/controls/UserControllsOverlay.h"
#include "screens/inventory/EquipmentView.h"
#include "screens/inventory/TrashBucket.h"
#include "screens/storage/Fade.h"
#include "screens/storage/ItemStatsDispaly.h"
#include "screens/storage/ItemsScrollView.h"
#include "screens/storage/StorageItemWidget.h"
#include "ui/drag/DragController.h"
#include "ui/gui/Gui.h"
#include "units/equipment/EquipmentManager.h"
#include "units/items/InventoryManager.h"
#include "units/model/UnitModelController.h"
#include "units/unit/GameUnit.h"

namespace {

// The screen hands the drag controller nothing else.
StorageItemWidget& AsWidget(IDragItem& item) {
    // The cast is unchecked and rests on SetUpView, which registers only storage widgets; another
    // kind of item would break it.
    return static_cast<StorageItemWidget&>(item);
}

} // namespace

void InventoryScreen::OnClickExit() {
    _gui->Hide(Object());
    _gui->Show<UserControllsOverlay>();
}

void InventoryScreen::OnCreate() {
    BuildUp(this);
}

void InventoryScreen::OnEnable() {
    Audio::Play(_openSound);
}

void InventoryScreen::OnStart() {
    ListenToStorages();
    ListenToDrags();
    SetUpView(*_itemsScrollView, *_inventoryManager);
    SetUpView(*_equipmentView, *_equipmentManager);
    SetUpView(*_trashBucket, *_trashBucketManager);
    _buttonExit->OnClick.Subscribe(this, &InventoryScreen::OnClickExit);
    _buttonBackground->OnClick.Subscribe(this, &InventoryScreen::OnClickExit);
}

void InventoryScreen::OnDisable() {
    Audio::Play(_closeSound);
}

void InventoryScreen::ListenToStorages() {
    const auto playFor = [](const StorageManager& manager, const std::string& sound) {
        // The id and the sound are copied, as the handler outlives this call. The trailing auto...
        // lets one lambda serve events whose further arguments differ.
        return [id = manager.StorageId(), sound](const std::string& storageId, auto...) {
            if (storageId == id)
                Audio::Play(sound);
        };
    };
    StorageModule& storages = *_storageModule;
    storages.onSlotsStack.Subscribe(this, playFor(*_inventoryManager, _stackSound));
    storages.onSlotsSplit.Subscribe(this, playFor(*_inventoryManager, _unstackSound));
    storages.onSlotMove.Subscribe(this, playFor(*_inventoryManager, _moveSound));
    storages.onSlotsSwap.Subscribe(this, playFor(*_inventoryManager, _moveSound));
    // The only one of these tied to the trash: clearing a slot elsewhere makes no sound.
    storages.onSlotClear.Subscribe(this, playFor(*_trashBucketManager, _trashSound));
    storages.onItemTransferedExternal.Subscribe(
        this, [this](const std::string&, const std::string& to, int, int) { OnItemTransferedExternal(to); });
}

void InventoryScreen::ListenToDrags() {
    DragController& drags = *_dragController;
    // Capturing drags by reference binds to the controller itself, not to the local name, so it
    // stays valid after this method returns.
    drags.onBeginDrag.Subscribe(
        this, [&](IDragItem& item, glm::vec2) { AsWidget(item).ShowLifted(*drags.ItemClone()); });
    drags.onInterruptDrag.Subscribe(this, [](IDragItem& item, glm::vec2) { AsWidget(item).ShowResting(); });
    drags.onFinishDrag.Subscribe(this, [this](IDragItem& item, IDragTarget& target, glm::vec2 position) {
        OnFinishDragWidget(AsWidget(item), target, position);
    });
    drags.onTargetAquired.Subscribe(this, [this](IDragTarget& target, glm::vec2) { OnHover(target, true); });
    drags.onTargetLost.Subscribe(this, [this](IDragTarget& target, glm::vec2) { OnHover(target, false); });
    // Handled as a loss and then a gain. Leaving the drop area for a slot thus brings the
    // foreground back, and entering it from a slot hides it.
    drags.onTargetChanged.Subscribe(this, [this](IDragTarget& from, IDragTarget& to, glm::vec2) {
        OnHover(from, false);
        OnHover(to, true);
    });
}

void InventoryScreen::SetUpView(StorageView& view, StorageManager& manager) {
    view.Setup(manager);
    // The view must be set up first, since its widgets are used right after.
    for (StorageItemWidget* widget : view.Widgets()) {
        widget->onClick.Subscribe(
            this, [this](StorageItemWidget& clicked) { _statsDisplay->UpdateItemInfo(clicked.ItemData()); });
        _dragController->Setup({widget});
    }
}

// The destination alone picks the sound: equipment has its own, the inventory and the trash share
// one, and other storages are silent.
void InventoryScreen::OnItemTransferedExternal(const std::string& toStorageId) const {
    if (toStorageId == _equipmentManager->StorageId())
        Audio::Play(_equipSound);
    else if (toStorageId == _inventoryManager->StorageId() || toStorageId == _trashBucketManager->StorageId())
        Audio::Play(_moveSound);
}

void InventoryScreen::OnFinishDragWidget(StorageItemWidget& widget, IDragTarget& target,
                                         glm::vec2 pointerPos) {
    // Done before the target is looked at, so the widget is back at rest even if the drop is
    // refused or leads nowhere.
    widget.ShowResting();
    // A target of none of these three kinds leaves the item where it was.
    if (dynamic_cast<DropArea*>(&target))
        DropOnGround(widget, pointerPos);
    else if (const auto* view = dynamic_cast<StorageView*>(&target))
        DropOnView(widget, *view);
    else if (const auto* slot = dynamic_cast<StorageItemWidget*>(&target))
        DropOnSlot(widget, *slot);
}

void InventoryScreen::DropOnGround(const StorageItemWidget& widget, glm::vec2 pointerPos) {
    const Game::Unit& hero = *_heroProvider->Hero();
    const glm::vec3 origin = hero.Model().GetPosition(UnitKeyPoints::Chest);
    // The throw goes from the middle of the screen towards the pointer. At 1920 by 1080 a pointer
    // at (1440, 540) is (480, 0) from the middle, which gives the direction (1, 0).
    const glm::vec2 direction = Normalized(pointerPos - glm::vec2(Screen::Size()) * 0.5f);
    if (widget.ParentView().Manager().TryDrop(widget.SlotIndex(), origin, hero.Def().BodySize, direction))
        Audio::Play(_dropSound);
    // Hovering over the drop area hid the foreground, so it is brought back whether or not the
    // drop worked.
    SwitchForegroundAnimated(true);
}

void InventoryScreen::DropOnView(const StorageItemWidget& widget, const StorageView& view) const {
    // Without this, letting go over the item's own view could move it to another slot there.
    if (&view == &widget.ParentView())
        return;
    const ItemData item =
        _storageModule->GetData(widget.ParentView().Manager().StorageId(), widget.SlotIndex());
    // A view with no fitting slot gives null, and the item stays where it is.
    if (const StorageItemWidget* slot = view.GetFittingWidget(item))
        DropOnSlot(widget, *slot);
}

void InventoryScreen::DropOnSlot(const StorageItemWidget& widget, const StorageItemWidget& slot) {
    // Dropping a widget on itself changes nothing, and one without a storage slot cannot receive
    // anything.
    if (&slot == &widget || slot.SlotIndex() == StorageItemWidget::NoSlot)
        return;
    StorageManager& source = widget.ParentView().Manager();
    // Within one view its own manager moves the item; between two, the receiving manager takes it
    // from the source, so it is the receiver that is asked.
    if (&slot.ParentView() == &widget.ParentView())
        source.TryInternalTransfer(widget.SlotIndex(), slot.SlotIndex());
    else
        slot.ParentView().Manager().TryIncomingTransfer(source, widget.SlotIndex(), slot.SlotIndex());
}

void InventoryScreen::OnHover(const IDragTarget& target, bool isOver) {
    // Only the drop area matters here; passing over slots and views changes nothing.
    if (dynamic_cast<const DropArea*>(&target))
        SwitchForegroundAnimated(!isOver);
}

void InventoryScreen::SwitchForegroundAnimated(bool visible) {
    // The model is switched at once while the two groups fade in opposite directions. Each group
    // has its own tween, so that one fade does not disturb the other.
    visible ? _equipmentView->ShowModel() : _equipmentView->HideModel();
    Fade(*_groupBackground, !visible, _backgroundAlphaTween);
    Fade(*_groupForeround, visible, _foregroundAlphaTween);
}
