/*
 * Wires one screen to its storages, drag controller and sounds. Two tuples of keys and member
 * pointers tell what is filled in on the screen and what comes from elsewhere. A finished drag
 * brings the dragged widget, its target and the pointer position, and there is a separate handler
 * for the ground, for a whole view and for a single slot.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "ui/drag/IDragItem.h"

#include <glm/glm.hpp>

class AlphaGroup;
class Button;
class DragController;
class EquipmentManager;
class EquipmentView;
class Gui;
class IHeroProvider;
class InventoryManager;
class ItemStatsDispaly;
class ItemsScrollView;
class StorageItemWidget;
class StorageManager;
class StorageModule;
class StorageView;
class TrashBucketManager;
class TrashBucketView;

// The part of the inventory screen that stands for the ground round the hero.
class DropArea : public Component, public IDragTarget {};

// Where the player drags items between the bag, the equipment, the trash bucket and the ground. Each
// drop is a request to a storage manager; the views and the sounds follow what the storage reports.
// Game time goes on under it.
class InventoryScreen : public Component {
public:
    void OnClickExit();

    // The keys are plain text apart from the member names, some with the underscore and some
    // without, so renaming a member leaves its key as it was.
    static constexpr auto Fields(auto field) {
        using S = InventoryScreen;
        return std::tuple{
            field("buttonExit", &S::_buttonExit),           field("buttonBackground", &S::_buttonBackground),
            field("groupBackground", &S::_groupBackground), field("groupForeround", &S::_groupForeround),
            field("trashBucket", &S::_trashBucket),         field("itemsScrollView", &S::_itemsScrollView),
            field("equipmentView", &S::_equipmentView),     field("dragController", &S::_dragController),
            field("_statsDisplay", &S::_statsDisplay),      field("_openSound", &S::_openSound),
            field("_closeSound", &S::_closeSound),          field("_moveSound", &S::_moveSound),
            field("_equipSound", &S::_equipSound),          field("_dropSound", &S::_dropSound),
            field("_stackSound", &S::_stackSound),          field("_unstackSound", &S::_unstackSound),
            field("_trashSound", &S::_trashSound)};
    }
    // `field` has to accept pointers to members of different types: five are a Ref, while the
    // storage module is a std::shared_ptr.
    static constexpr auto Dependencies(auto field) {
        using S = InventoryScreen;
        return std::tuple{field("GUI", &S::_gui),
                          field("StorageModule", &S::_storageModule),
                          field("InventoryManager", &S::_inventoryManager),
                          field("EquipmentManager", &S::_equipmentManager),
                          field("TrashBucketManager", &S::_trashBucketManager),
                          field("HeroProvider", &S::_heroProvider)};
    }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void ListenToStorages();
    void ListenToDrags();
    // Takes the base types, so that TrashBucketView and TrashBucketManager can be passed as a pair
    // like the others.
    void SetUpView(StorageView& view, StorageManager& manager);

    void OnItemTransferedExternal(const std::string& toStorageId) const;
    // The target is known here only by its interface. DropArea adds no members of its own, so its
    // type is all that sets it apart from other targets.
    void OnFinishDragWidget(StorageItemWidget& widget, IDragTarget& target, glm::vec2 pointerPos);
    // The only one of the three drops that is given the pointer position, as the ground has no
    // slot to name the place.
    void DropOnGround(const StorageItemWidget& widget, glm::vec2 pointerPos);
    void DropOnView(const StorageItemWidget& widget, const StorageView& view) const;
    // Static, as it works from the two widgets without the screen. Both are of one type, so only
    // the order of the arguments tells the dragged item from the slot it lands on.
    static void DropOnSlot(const StorageItemWidget& widget, const StorageItemWidget& slot);

    // The screen gives way to the world while an item hangs over the drop area.
    void OnHover(const IDragTarget& target, bool isOver);
    // The argument is the state to reach, not a toggle.
    void SwitchForegroundAnimated(bool visible);

    Ref<Button> _buttonExit;
    Ref<Button> _buttonBackground;
    Ref<AlphaGroup> _groupBackground;
    Ref<AlphaGroup> _groupForeround;
    Ref<TrashBucketView> _trashBucket;
    Ref<ItemsScrollView> _itemsScrollView;
    Ref<EquipmentView> _equipmentView;
    Ref<DragController> _dragController;
    Ref<ItemStatsDispaly> _statsDisplay;
    std::string _openSound;
    std::string _closeSound;
    std::string _moveSound;
    std::string _equipSound;
    std::string _dropSound;
    std::string _stackSound;
    std::string _unstackSound;
    std::string _trashSound;

    Ref<Gui> _gui;
    // Shared ownership: the module lives at least as long as the screen holds it.
    std::shared_ptr<StorageModule> _storageModule;
    Ref<InventoryManager> _inventoryManager;
    Ref<EquipmentManager> _equipmentManager;
    Ref<TrashBucketManager> _trashBucketManager;
    Ref<IHeroProvider> _heroProvider;

    // Held by value, which is why the tween's header is included while the types behind a Ref are
    // only declared.
    Tween _backgroundAlphaTween;
    Tween _foregroundAlphaTween;
};
