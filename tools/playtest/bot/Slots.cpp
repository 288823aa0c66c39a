/*
 * Looks up a storage and its slots on a screen by storage id and slot index, throwing when the
 * screen shows no match, and drags an item out of a slot once scrolling has brought it within
 * reach.
 */
#include "playtest/bot/Slots.h"

#include "engine/scene/SceneObject.h"
#include "playtest/bot/Hands.h"
#include "screens/storage/StorageItemWidget.h"
#include "screens/storage/StorageView.h"
#include "units/items/StorageManager.h"

#include <fmt/core.h>

namespace {

const StorageView& FindView(const SceneObject& screen, const std::string& storageId) {
    for (const StorageView* view : screen.GetComponentsInChildren<StorageView>()) {
        if (view->Manager().StorageId() == storageId)
            return *view;
    }
    throw std::runtime_error(fmt::format("{} does not show the storage {}", screen.Name(), storageId));
}

} // namespace

const SceneObject& Slots::ViewOf(const SceneObject& screen, const std::string& storageId) {
    return FindView(screen, storageId).Object();
}

StorageItemWidget& Slots::Find(const SceneObject& screen, const std::string& storageId, int slot) {
    for (StorageItemWidget* widget : FindView(screen, storageId).Widgets()) {
        if (widget->SlotIndex() == slot)
            return *widget;
    }
    throw std::runtime_error(fmt::format("{} does not show slot {} of {}", screen.Name(), slot, storageId));
}

Routine Slots::DragOnto(Ref<StorageItemWidget> slot, Ref<const SceneObject> target) {
    // Both places are read afresh on each pass, since a turn of the wheel moves the slot.
    while (!Hands::CanReach(slot->Object())) {
        const glm::vec2 list = Hands::PlaceOf(slot->ParentView().Object());
        // A slot whose y is greater than the list's gets a turn of 1, any other a turn of -1.
        co_await Hands::TurnWheel(list, Hands::PlaceOf(slot->Object()).y > list.y ? 1 : -1);
    }
    co_await Hands::Drag(Hands::PlaceOf(slot->Object()), Hands::PlaceOf(*target));
}
